/*
 * Builds and resets the state a story plays in: flows, each with a stack of threads, which are in
 * turn stacks of call elements. resetFor makes one default flow whose call stack holds a single
 * tunnel element at the start of the root container, and sizes the per-name and per-container
 * tables from StoryData. It has to run before the accessors are used, since they index into flows
 * and take the last thread and element.
 */
#include "inkrt/StoryState.h"

#include "inkrt/Story.h"

#include <random>

namespace inkrt {

void CallStack::reset(const Pointer& startOfRoot) {
    threads.clear();
    Thread t;
    CallElement e;
    e.type = PushPopType::Tunnel;
    e.currentPointer = startOfRoot;
    t.callstack.push_back(std::move(e));
    threads.push_back(std::move(t));
    threadCounter = 0;
}

// The new element starts at the caller's position with no temporaries; the two lengths mark where
// the caller's evaluation stack and output ended.
void CallStack::push(PushPopType type, int evalHeight, int outputLength) {
    CallElement e;
    e.type = type;
    e.currentPointer = currentElement().currentPointer;
    e.inExpressionEvaluation = false;
    e.evaluationStackHeightWhenPushed = evalHeight;
    e.functionStartInOutputStream = outputLength;
    currentThread().callstack.push_back(std::move(e));
}

void CallStack::pushThread() {
    Thread t = currentThread();
    // The copy owns its whole call stack, so later changes to its temporaries leave the source
    // thread alone. Index 0 stays with the thread made by reset.
    t.threadIndex = ++threadCounter;
    threads.push_back(std::move(t));
}

Thread CallStack::forkThread() {
    Thread t = currentThread();
    t.threadIndex = ++threadCounter;
    return t;
}

const Thread* CallStack::threadWithIndex(int index) const {
    for (const auto& t : threads)
        if (t.threadIndex == index) return &t;
    return nullptr;
}

StoryState::StoryState(Story& s) : story(s) {}

Flow StoryState::newFlow(const std::string& name, const StoryData& data) {
    Flow f;
    f.name = name;
    f.callStack.reset({data.root, 0});
    return f;
}

void StoryState::resetFor(const StoryData& data) {
    flows.clear();
    flows.push_back(newFlow(Story::kDefaultFlow, data));
    currentFlow = 0;
    evaluationStack.clear();
    globals.assign(data.names.size(), Value());
    visitCounts.assign(data.containers.size(), 0);
    turnIndices.assign(data.containers.size(), kNoTurn);
    turnIndex = -1;
    std::random_device rd;
    storySeed = (int64_t)(rd() % 100);
    previousRandom = 0;
    didSafeExit = false;
    divertedPointer = {};
    errors.clear();
    warnings.clear();
}

std::string StoryState::currentPathString() const {
    const Pointer& p = currentPointer();
    if (p.isNull()) return {};
    return story.data().pointerPath(p);
}

int StoryState::VisitCountAtPathString(std::string_view path) const {
    int64_t c = story.data().containerByPath(path);
    if (c < 0) return 0;
    return visitCounts[(size_t)c];
}

}  // namespace inkrt
