/*
 * Stands in for the stage's character controller: it records calls and finds speakers among the
 * objects made by Add, and a load can be made to fail once or to wait for Release.
 */
#include "StageDoubles.h"

#include <stdexcept>

namespace Quorvane::Talewind::testing {

StageDouble* MakeStage() { return engine::GameObject::Create("Stage")->AddComponent<StageDouble>(); }

engine::GameObject* StageDouble::Add(const std::string& name, const std::string& tag) {
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    go->tag = tag;
    go->AddComponent<CharacterStateController>();
    named[name] = go;
    return go;
}

engine::Task<void> StageDouble::SetCurrentCharacterByName(std::string newCharacterName) {
    calls.push_back("SetCurrentCharacterByName(" + newCharacterName + ")");
    if (failNext) {
        failNext = false;
        throw std::runtime_error("no character " + newCharacterName);
    }
    // Each held call gets a fresh completion source. The lookup comes after the wait, so a
    // character added while the load is held is still found.
    if (holdLoads) {
        _pending.emplace();
        co_await _pending->task();
    }
    auto found = named.find(newCharacterName);
    // An unknown name completes normally and leaves the current speaker unchanged.
    if (found == named.end()) co_return;
    CurrentCharacterName = newCharacterName;
    currentCharacterSpine = found->second.Get();
}

void StageDouble::Release() {
    if (_pending) _pending->TrySetResult();
}

void StageDouble::BackCharacter(engine::GameObject* character) {
    calls.push_back("BackCharacter(" + character->name + ")");
    CharactersController::BackCharacter(character);
}

} // namespace Quorvane::Talewind::testing
