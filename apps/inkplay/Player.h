#pragma once
// Plays a compiled ink story from a script of commands and writes a transcript (see main.cpp for
// the command line). The transcript format is shared with the reference driver in tools/ink, so
// the two can be compared byte for byte.

#include "inkrt/Story.h"

#include <memory>
#include <string>
#include <vector>

namespace inkplay {

struct Binding {
    std::string name;
    std::string kind;
    bool safe = false;
};

class Player {
public:
    explicit Player(std::string storyJson);

    bool loadFailed() const { return story_->loadFailed(); }
    const std::string& loadError() const { return story_->loadError(); }

    // Runs a script (one command a line); returns the transcript. Files named by commands
    // (load-state) are relative to `baseDir`.
    std::string runScript(const std::vector<std::string>& lines, const std::string& baseDir = ".");
    // The story's current state as JSON.
    std::string stateJson() { return story_->state().ToJson(); }
    // Plays with the seeded picker until the end or `maxChoices` picks.
    std::string runSeeded(long long seed, int maxChoices);

private:
    struct Aborted {};

    void line(const std::string& s) { out_ += s; out_ += '\n'; }
    void command(const std::string& cmd);
    void run();
    void printContinue();
    void printChoices();
    void printWaitState();
    void printDiagnostics();
    void checkException();
    void exception(const std::string& message);
    void choose(int number);
    void applyBindings();
    void bind(const Binding& b);
    void observe(const std::string& name);
    void setVariable(const std::string& name, const std::string& literal);
    void call(const std::vector<std::string>& words);
    void tagsLines(const std::vector<std::string>& tags);
    void finish(const char* marker);
    void variablesDump();
    void replaceStory(std::unique_ptr<inkrt::Story> s);
    std::unique_ptr<inkrt::Story> freshStory() const;
    inkrt::Value literal(const std::string& text) const;
    std::string format(const inkrt::Value& v) const;

    std::string json_;
    std::unique_ptr<inkrt::Story> story_;
    std::string out_;
    std::string saved_;
    std::vector<Binding> bindings_;
    std::vector<std::string> observed_;
    bool fallbacks_ = false;
    size_t printedErrors_ = 0;
    size_t printedWarnings_ = 0;
    std::string lastMarker_;
    std::string baseDir_ = ".";
};

// Bench mode: loads the story kBenchLoads times in this process (the median and the first load
// are reported), then plays the last one `runs` times from the start with seeds 1..runs; returns
// the summary line, or nothing with `loadError` set when the story does not load.
constexpr int kBenchLoads = 20;
std::string bench(const std::string& json, int runs, int maxChoices, std::string& loadError);

}  // namespace inkplay
