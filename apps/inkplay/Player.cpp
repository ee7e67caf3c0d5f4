/*
 * Drives an ink story from script commands or seeded picks and gathers everything it prints into
 * one transcript string. Both entry points advance the story through run(), which prints lines
 * until the story waits for a choice or ends, and both close with a sorted variable dump. Errors
 * that stop a run travel as exceptions to the entry point, which turns them into an abort marker.
 * Loading a state swaps in a new Story, so bindings and observers are remembered and attached
 * again. The bench function works on its own Story and prints no transcript.
 */
#include "Player.h"

#include "inkrt/JsonWriter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace inkplay {

using inkrt::Story;
using inkrt::StoryException;
using inkrt::Value;
using inkrt::ValueType;

namespace {

// Splits on whitespace with no regard for quotes, so commands whose value may hold spaces have to
// cut it from the raw line instead.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

std::string trim(const std::string& s) {
    // The carriage return is in the set so that scripts with CRLF line ends read the same as LF
    // ones.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Accepts only an optional minus and digits: "-5" passes, while "", "-", "+5" and "1.5" do not.
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i >= s.size()) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The reference runtime's API hands JavaScript numbers over, so whole floats arrive as ints.
Value normalize(const Value& v) {
    // 3.0 becomes the int 3 and 2.5 stays a float. Infinity equals its own floor, so the finite
    // check is what keeps it away from the integer cast.
    if (v.type == ValueType::Float && std::isfinite(v.f) && v.f == std::floor(v.f)) return Value::makeInt((int64_t)v.f);
    return v;
}

double numberOf(const Value& v) {
    if (v.type == ValueType::Int) return (double)v.i;
    if (v.type == ValueType::Float) return v.f;
    if (v.type == ValueType::Bool) return v.b ? 1 : 0;
    // Strings, lists and other kinds count as zero, so one string argument turns a "mul" result
    // into 0.
    return 0;
}

// The seeded picker: s = |N| mod 2147483647 (0 becomes 1); each pick s = s * 48271 mod m.
struct Picker {
    long long s;
    explicit Picker(long long seed) {
        s = (seed < 0 ? -seed : seed) % 2147483647;
        if (s == 0) s = 1;
    }
    int pick(size_t count) {
        // The modulus is prime and s starts between 1 and m - 1, so s never reaches 0, and the
        // product fits in 64 bits. Seed 1 gives 48271, which among 3 choices picks index 1. The
        // count must not be 0; callers check for choices first.
        s = s * 48271 % 2147483647;
        return (int)(s % (long long)count);
    }
};

}  // namespace

// json_ is declared before story_ in the class, so it is already filled when freshStory() parses
// it. Swapping the two members would break this.
Player::Player(std::string storyJson) : json_(std::move(storyJson)), story_(freshStory()) {}

std::unique_ptr<Story> Player::freshStory() const {
    auto s = std::make_unique<Story>(json_);
    // Fixed seeds make the story's own random draws repeat from run to run, which a comparable
    // transcript needs.
    s->state().storySeed = 0;
    s->state().previousRandom = 0;
    return s;
}

std::string Player::format(const Value& v) const {
    switch (v.type) {
    case ValueType::Int: return std::to_string(v.i);
    case ValueType::Float: return inkrt::formatFloatLiteral(v.f);
    case ValueType::Bool: return v.b ? "true" : "false";
    case ValueType::String: return inkrt::jsonQuote(v.str->s);
    case ValueType::List: {
        const auto& d = story_->data();
        // Sorts a copy, by value and then by the name of the origin list, so the printed order
        // does not depend on how the story stores the items.
        auto items = v.list->items;
        std::stable_sort(items.begin(), items.end(), [&](const inkrt::ListItem& a, const inkrt::ListItem& b) {
            if (a.value != b.value) return a.value < b.value;
            return d.lists[a.origin].name < d.lists[b.origin].name;
        });
        std::string out = "LIST(";
        for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + d.listItemFullName(items[i]);
        return out + ")";
    }
    case ValueType::DivertTarget: return "-> " + story_->data().targets[v.target].path;
    case ValueType::VariablePointer: return "*" + story_->data().nameText(v.var.name);
    default: return "null";
    }
}

// The order of the tests decides the type: true and false, then quoted text, whole numbers,
// floats, and finally the bare text as a string. "5" gives an int, "1.5" a float and "\"5\"" a
// string.
Value Player::literal(const std::string& text) const {
    if (text == "true") return Value::makeBool(true);
    if (text == "false") return Value::makeBool(false);
    if (!text.empty() && text[0] == '"') {
        std::string s = text.size() >= 2 && text.back() == '"' ? text.substr(1, text.size() - 2) : text.substr(1);
        return Value::makeString(s);
    }
    if (isNumber(text)) return Value::makeInt(std::stoll(text));
    if (text.find_first_of(".eE") != std::string::npos) {
        // A plain word such as "hello" also gets here because of its e; stod throws on it and the
        // text falls through to the string case.
        try {
            return Value::makeFloat(std::stod(text));
        } catch (...) {
        }
    }
    return Value::makeString(text);
}

void Player::printDiagnostics() {
    const auto& errors = story_->currentErrors();
    const auto& warnings = story_->currentWarnings();
    // The counters mark how much of each list is already in the transcript. A list shorter than
    // its counter has been cleared by the story, so printing starts again from its first entry.
    if (errors.size() < printedErrors_) printedErrors_ = 0;
    if (warnings.size() < printedWarnings_) printedWarnings_ = 0;
    for (; printedErrors_ < errors.size(); ++printedErrors_) {
        // A stop the reference runtime throws for is shown as the exception, not as an error.
        bool isException = printedErrors_ + 1 == errors.size() && !story_->exceptionMessage().empty() &&
                           errors[printedErrors_] == story_->exceptionMessage();
        if (!isException) line("!! error: " + errors[printedErrors_]);
    }
    for (; printedWarnings_ < warnings.size(); ++printedWarnings_) line("!! warning: " + warnings[printedWarnings_]);
}

// Does not return: Aborted unwinds to runScript or runSeeded, and callers rely on that to skip the
// rest of their work.
void Player::exception(const std::string& message) {
    line("!! exception: " + message);
    throw Aborted{};
}

void Player::checkException() {
    if (!story_->exceptionMessage().empty()) exception(story_->exceptionMessage());
}

void Player::tagsLines(const std::vector<std::string>& tags) {
    for (const auto& t : tags) line("# " + t);
}

void Player::printContinue() {
    std::string text = story_->Continue();
    // Diagnostics come before the text they arose with. If the story stopped with an exception,
    // checkException() leaves here and the text is not printed.
    printDiagnostics();
    checkException();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    line(text);
    tagsLines(story_->currentTags());
}

void Player::printChoices() {
    const auto& choices = story_->currentChoices();
    for (const auto& c : choices) {
        line(std::to_string(c.index + 1) + ": " + c.text);
        for (const auto& t : c.tags) line("  # " + t);
    }
}

void Player::printWaitState() {
    if (!story_->currentChoices().empty()) {
        printChoices();
        // lastMarker_ records whether the end marker was the last state shown, which runScript
        // uses to avoid printing it twice.
        lastMarker_.clear();
    } else {
        line("-- end --");
        lastMarker_ = "-- end --";
    }
}

void Player::run() {
    lastMarker_.clear();
    while (story_->canContinue()) printContinue();
    // Also catches a story that had already stopped, where the loop above never ran.
    checkException();
    printWaitState();
}

void Player::choose(int number) {
    // The transcript numbers choices from 1, the story from 0.
    story_->ChooseChoiceIndex(number - 1);
}

// Attaches a built-in behaviour, selected by the kind string, to an external function name. The
// closure keeps a raw pointer to the story it is bound to, so a replacement story needs its own
// binding. Each call is logged before it is carried out.
void Player::bind(const Binding& b) {
    Story* story = story_.get();
    std::string name = b.name, kind = b.kind;
    auto fn = [this, name, kind, story](const std::vector<Value>& args) -> Value {
        std::string shown;
        for (size_t i = 0; i < args.size(); ++i) shown += (i ? ", " : "") + format(normalize(args[i]));
        line("[ext] " + name + "(" + shown + ")");
        if (kind == "log") return {};
        if (kind == "add" || kind == "mul") {
            bool whole = true;
            // Starts from the neutral element, so with no arguments "add" returns 0 and "mul"
            // returns 1. The result is an int only if each argument was whole: 1 and 2 add to the
            // int 3, while 1 and 2.5 go through makeNumber as 3.5.
            double acc = kind == "add" ? 0 : 1;
            for (const auto& a : args) {
                double x = numberOf(a);
                whole = whole && x == std::floor(x);
                acc = kind == "add" ? acc + x : acc * x;
            }
            return whole ? Value::makeInt((int64_t)acc) : Value::makeNumber(acc);
        }
        if (kind == "concat") {
            std::string s;
            for (const auto& a : args) s += story->valueToString(a);
            return Value::makeString(s);
        }
        if (kind == "repeat") {
            std::string s;
            // The cast drops the fraction, so 2.7 repeats twice; zero or a negative count gives an
            // empty string.
            int64_t n = args.empty() ? 0 : (int64_t)numberOf(args[0]);
            std::string piece = args.size() > 1 ? story->valueToString(args[1]) : std::string();
            for (int64_t i = 0; i < n; ++i) s += piece;
            return Value::makeString(s);
        }
        if (kind == "first") return args.empty() ? Value() : normalize(args[0]);
        // The value follows the prefix: "const:5" returns the int 5.
        if (kind.rfind("const:", 0) == 0) return normalize(literal(kind.substr(6)));
        if (kind.rfind("ink:", 0) == 0) {
            std::vector<Value> norm;
            for (const auto& a : args) norm.push_back(normalize(a));
            return normalize(story->EvaluateFunction(kind.substr(4), norm));
        }
        // A kind that matches nothing above returns an empty value, just as "log" does.
        return {};
    };
    story_->BindExternalFunction(b.name, fn, b.safe);
}

void Player::observe(const std::string& name) {
    // The value is not normalized here, unlike call results, so a whole float is still formatted
    // as a float.
    story_->ObserveVariable(name, [this](const std::string& n, const Value& v) { line("[observe] " + n + " = " + format(v)); });
}

void Player::applyBindings() {
    story_->allowExternalFunctionFallbacks = fallbacks_;
    for (const auto& b : bindings_) bind(b);
    for (const auto& o : observed_) observe(o);
}

void Player::replaceStory(std::unique_ptr<Story> s) {
    // The new story must be in place first, because bind() and observe() attach to story_. Its
    // diagnostics start from empty lists, hence the zeroed counters.
    story_ = std::move(s);
    printedErrors_ = printedWarnings_ = 0;
    applyBindings();
}

void Player::setVariable(const std::string& name, const std::string& lit) {
    story_->variablesState().set(name, literal(lit));
}

void Player::call(const std::vector<std::string>& w) {
    std::vector<Value> args;
    // The function name is word 1 and its arguments start at word 2.
    for (size_t i = 2; i < w.size(); ++i) args.push_back(normalize(literal(w[i])));
    std::string text;
    Value result = story_->EvaluateFunction(w[1], args, &text);
    printDiagnostics();
    checkException();
    size_t start = 0;
    // Prefixes each line of the function's text output. "a\nb\n" prints two lines, since the
    // closing newline starts no third one.
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        line("| " + text.substr(start, nl - start));
        start = nl + 1;
    }
    line("= " + format(normalize(result)));
}

// Echoes and carries out one script line, which must hold at least one word; runScript drops blank
// lines beforehand. Some commands only move the story, such as "choose" and "path", while a bare
// number or "->" moves it and then runs on to the next wait.
void Player::command(const std::string& cmd) {
    line("?> " + cmd);
    auto w = words(cmd);
    const std::string& op = w[0];
    auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
    auto rest = [&]() { return trim(cmd.substr(cmd.find(op) + op.size())); };
    if (isNumber(op)) { choose(std::stoi(op)); run(); }
    else if (op == "->" || op.rfind("->", 0) == 0) {
        // Cutting two characters handles both "->knot" and "-> knot".
        std::string path = trim(cmd.substr(2));
        story_->ChoosePathString(path);
        run();
    }
    else if (op == "continue") run();
    else if (op == "hold") {}
    else if (op == "step") {
        lastMarker_.clear();
        if (story_->canContinue()) printContinue();
        if (!story_->canContinue()) printWaitState();
    }
    else if (op == "choose") choose(std::stoi(arg(1)));
    else if (op == "path") story_->ChoosePathString(rest());
    else if (op == "show") { line("= " + inkrt::jsonQuote(story_->currentText())); printChoices(); }
    else if (op == "save") saved_ = story_->state().ToJson();
    else if (op == "load") {
        // The state is loaded before replaceStory() attaches observers, so loading prints no
        // observe lines. If LoadJson throws, the current story stays in place for the final
        // variable dump.
        auto s = freshStory();
        s->state().LoadJson(saved_);
        replaceStory(std::move(s));
    }
    else if (op == "load-state") {
        std::ifstream in(baseDir_ + "/" + arg(1), std::ios::binary);
        if (!in) exception("cannot read " + arg(1));
        std::ostringstream ss;
        ss << in.rdbuf();
        auto s = freshStory();
        s->state().LoadJson(ss.str());
        replaceStory(std::move(s));
    }
    else if (op == "reset") {
        story_->ResetState();
        // Repeats the seeding of freshStory(), so play after a reset draws like play from a new
        // story.
        story_->state().storySeed = 0;
        story_->state().previousRandom = 0;
        printedErrors_ = printedWarnings_ = 0;
    }
    else if (op == "flow") story_->SwitchFlow(arg(1));
    else if (op == "flow-default") story_->SwitchToDefaultFlow();
    else if (op == "flow-remove") story_->RemoveFlow(arg(1));
    else if (op == "set") {
        // Takes the value from the raw text to keep its inner spaces: for set x "a  b", rest()
        // begins with x, and removing that name leaves the quoted string whole.
        std::string lit = trim(rest().substr(arg(1).size()));
        setVariable(arg(1), lit);
    }
    else if (op == "get") {
        line("= " + format(story_->variablesState().get(arg(1))));
    }
    else if (op == "observe") { observed_.push_back(arg(1)); observe(arg(1)); }
    else if (op == "bind") {
        Binding b{arg(1), arg(2), arg(3) == "safe"};
        bind(b);
        // Remembered so that applyBindings() can attach it to a story loaded later; "unbind" has
        // to remove it from both places.
        bindings_.push_back(b);
    }
    else if (op == "unbind") {
        story_->UnbindExternalFunction(arg(1));
        bindings_.erase(std::remove_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.name == arg(1); }),
                        bindings_.end());
    }
    else if (op == "fallbacks") { fallbacks_ = true; story_->allowExternalFunctionFallbacks = true; }
    else if (op == "call") call(w);
    else if (op == "visits") line("= " + std::to_string(story_->VisitCountAtPathString(arg(1))));
    else if (op == "tags" || op == "global-tags") {
        auto tags = op == "tags" ? story_->TagsForContentAtPath(arg(1)) : story_->globalTags();
        printDiagnostics();
        if (tags.empty()) line("= (none)");
        for (const auto& t : tags) line("= " + t);
    }
    else exception("unknown command: " + cmd);
}

void Player::finish(const char* marker) {
    // A null marker means the closing state is already in the transcript.
    if (marker) line(marker);
    variablesDump();
}

void Player::variablesDump() {
    line("-- variables --");
    try {
        std::string state = story_->state().ToJson();
        // Reads the variables back from a saved state in a separate story, so the dump shows what
        // a save would restore. format() looks up lists and targets in story_, which fits because
        // both stories are parsed from the same JSON.
        auto fresh = freshStory();
        fresh->state().LoadJson(state);
        auto names = fresh->variablesState().names();
        std::sort(names.begin(), names.end());
        Story* keep = story_.get();
        (void)keep;
        for (const auto& n : names) line(n + " = " + format(fresh->variablesState().get(n)));
    } catch (const std::exception& e) {
        line("!! exception: " + std::string(e.what()));
    }
}

std::string Player::runScript(const std::vector<std::string>& raw, const std::string& baseDir) {
    baseDir_ = baseDir;
    std::vector<std::string> cmds;
    for (const auto& l : raw) {
        std::string t = trim(l);
        if (t.empty() || t.rfind("//", 0) == 0) continue;
        cmds.push_back(t);
    }
    const char* marker = nullptr;
    try {
        size_t i = 0;
        if (!cmds.empty() && cmds[0] == "hold") {
            command(cmds[0]);
            i = 1;
        } else {
            // Setup commands at the top run before the story's first line, so external functions
            // and variables are ready when its content uses them. The first other command ends
            // this phase; a leading "hold" skips the automatic run altogether.
            auto leading = [](const std::string& c) {
                auto w = words(c);
                return w[0] == "bind" || w[0] == "unbind" || w[0] == "observe" || w[0] == "fallbacks" || w[0] == "set";
            };
            while (i < cmds.size() && leading(cmds[i])) command(cmds[i++]);
            run();
        }
        for (; i < cmds.size(); ++i) command(cmds[i]);
        // An end already shown stays the last word while the story is still at it.
        bool ended = !story_->canContinue() && story_->currentChoices().empty();
        // Open choices mean that the script ran out before the story did.
        if (!story_->currentChoices().empty() && !story_->canContinue()) marker = "-- out of input --";
        else if (!(ended && lastMarker_ == "-- end --")) marker = "-- end --";
    } catch (Aborted&) {
        // exception() has already printed the message, whereas the handler below must print its
        // own.
        marker = "-- aborted --";
    } catch (const std::exception& e) {
        line("!! exception: " + std::string(e.what()));
        marker = "-- aborted --";
    }
    finish(marker);
    return out_;
}

std::string Player::runSeeded(long long seed, int maxChoices) {
    Picker picker(seed);
    const char* marker = nullptr;
    try {
        run();
        int picks = 0;
        while (!story_->currentChoices().empty()) {
            // Checked before picking, so a limit of 0 stops at the first choice.
            if (picks >= maxChoices) { marker = "-- choice limit --"; break; }
            int idx = picker.pick(story_->currentChoices().size());
            ++picks;
            line("?> " + std::to_string(idx + 1));
            choose(idx + 1);
            run();
        }
    } catch (Aborted&) {
        marker = "-- aborted --";
    } catch (const std::exception& e) {
        line("!! exception: " + std::string(e.what()));
        marker = "-- aborted --";
    }
    finish(marker);
    return out_;
}

std::string bench(const std::string& json, int runs, int maxChoices, std::string& loadError) {
    std::vector<double> loads;
    std::unique_ptr<Story> story;
    for (int i = 0; i < kBenchLoads; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        story = std::make_unique<Story>(json);
        loads.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (story->loadFailed()) {
            loadError = story->loadError();
            return {};
        }
    }
    // Read before the sort, which would lose track of which load came first.
    double firstMs = loads.front();
    std::sort(loads.begin(), loads.end());
    // Averages the two middle values: with 20 loads these are indexes 9 and 10, and with an odd
    // count both are the same element.
    double loadMs = (loads[(loads.size() - 1) / 2] + loads[loads.size() / 2]) / 2;
    long long choices = 0, lines = 0;
    auto start = std::chrono::steady_clock::now();
    for (int r = 1; r <= runs; ++r) {
        story->ResetState();
        story->state().storySeed = 0;
        story->state().previousRandom = 0;
        // Run r uses seed r, so the same runs are played each time the bench is started.
        Picker picker(r);
        int picks = 0;
        while (true) {
            while (story->canContinue()) {
                story->Continue();
                ++lines;
            }
            const auto& cs = story->currentChoices();
            if (cs.empty() || picks >= maxChoices) break;
            story->ChooseChoiceIndex(picker.pick(cs.size()));
            ++picks;
            ++choices;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char buf[256];
    // The rate falls back to 0 when no time was measured, which avoids dividing by zero.
    std::snprintf(buf, sizeof buf,
                  "load_ms=%.3f load_first_ms=%.3f runs=%d choices=%lld lines=%lld seconds=%.3f lines_per_s=%.0f", loadMs,
                  firstMs, runs, choices, lines, seconds, seconds > 0 ? (double)lines / seconds : 0.0);
    return buf;
}

}  // namespace inkplay
