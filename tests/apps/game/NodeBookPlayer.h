#pragma once
// A scripted player of a node book in the game scene: it looks at what the screen shows and taps as a
// player would (a bubble, an answer, the name entry, the wardrobe, the finish screen), stepping the
// engine frame by frame, and notes on every frame what it saw: the lines and who spoke them, the
// locations, music cross-fades, cutscenes and their bubbles, phone lines, the characters' outfits,
// the score toasts and, at the finish, the summary.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nodebooks {

struct SeenLine {
    /// The bubble's object name ("CharacterLeftDialog", "InfoDialog"...).
    std::string window;
    std::string speaker;
    std::string text;
    /// Shown on a cutscene's canvas.
    bool inCutscene = false;
};

struct SummaryLine {
    std::string count;
    /// "+N", "-N" or "" when neither badge shows.
    std::string badge;
};

struct Seen {
    std::vector<SeenLine> lines;
    /// What the player did, in order ("tap CharacterLeftDialog", "answer 'Open the door' (20)").
    std::vector<std::string> steps;
    std::vector<std::string> locations;
    std::vector<std::string> music;
    /// Pairs "out > in" of the music's cross-fades, each once.
    std::vector<std::string> crossFades;
    std::vector<std::string> cutscenes;
    /// Each character's outfits, in the order first seen (dress ids joined by ",").
    std::map<std::string, std::vector<std::string>> outfits;
    /// "ChangedCharacteristicPositive 2", ... each time one shows.
    std::vector<std::string> toasts;
    /// The name typed at the name entry.
    std::string typedName;
    std::vector<std::string> paidAnswers;
    std::vector<std::string> wardrobePurchases;
    /// The finish screen's title and its summary lines (characteristics, then sympathies).
    std::string finishLabel;
    std::vector<SummaryLine> summary;
    std::vector<std::string> goals;

    /// Whether a line holding `text` was shown (in `window` when given).
    bool Showed(const std::string& text, const std::string& window = "") const;
    /// The steps and lines, for failure messages.
    std::string Story() const;
};

class NodeBookPlayer {
public:
    /// Typed at the name entry ("" takes the proposed name).
    std::string name;
    /// Taps the first paid answer it meets (once), else answers for free.
    bool buyPaidAnswer = true;
    /// Buys the first paid dress the wardrobe offers (once) before applying.
    bool buyInWardrobe = true;
    /// In the wardrobe, a dress for this race where a layer offers one ("" keeps what is worn).
    std::string race;
    /// Checked every frame: play stops (true) as soon as it holds.
    std::function<bool()> stopWhen;

    Seen seen;

    /// Plays until the chapter-finish screen shows (or stopWhen holds); false when nothing waits for
    /// a tap within the step limit, with `seen` telling how far it came.
    bool PlayToFinish();
    /// Steps frames until `done` holds, noting what it sees; false after the step limit.
    bool StepUntil(const std::function<bool()>& done);

private:
    void Observe();
    bool Act();
    bool Wardrobe();
    void ReadSummary();

    std::string _lastLine;
    std::set<std::string> _crossFades;
    std::set<std::string> _shownToasts;
    bool _boughtAnswer = false;
    bool _boughtDress = false;
};

} // namespace nodebooks
