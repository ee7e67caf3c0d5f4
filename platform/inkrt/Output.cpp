// The output stream and its whitespace rules: splitting text around newlines, glue, trimming
// inside functions, and turning the stream into the current text and tags.
#include "inkrt/Runner.h"

namespace inkrt {

// Convenience form that returns a new string; currentTags uses it for each tag it collects.
std::string cleanOutputWhitespace(std::string_view str) {
    std::string out;
    cleanOutputWhitespaceInto(str, out);
    return out;
}

// Reduces each run of spaces and tabs inside a line to one space and drops runs at the start or
// end of a line. sb must not be the buffer str points into, because it is cleared before str is
// read.
void cleanOutputWhitespaceInto(std::string_view str, std::string& sb) {
    // Most text has no tabs, no leading, trailing or repeated spaces: nothing to clean.
    if (str.empty() || (str.front() != ' ' && str.back() != ' ' && str.find('\t') == std::string_view::npos &&
                        str.find("  ") == std::string_view::npos && str.find(" \n") == std::string_view::npos &&
                        str.find("\n ") == std::string_view::npos)) {
        sb.assign(str.data(), str.size());
        return;
    }
    sb.clear();
    sb.reserve(str.size());
    // Index where the current run of blanks began, or -1 outside a run.
    int64_t currentWhitespaceStart = -1;
    int64_t startOfLine = 0;
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        bool isInlineWhitespace = c == ' ' || c == '\t';
        if (isInlineWhitespace && currentWhitespaceStart == -1) currentWhitespaceStart = (int64_t)i;
        if (!isInlineWhitespace) {
            // A run is written as one space only when visible text follows on the same line. In "a
            // b \n  c" the run at 1 gives a space, the one at 4 is dropped before the newline, and
            // the one at 6 equals startOfLine, giving "a b\nc". A run that ends the text is never
            // written, since no character follows it.
            if (c != '\n' && currentWhitespaceStart > 0 && currentWhitespaceStart != startOfLine) sb += ' ';
            currentWhitespaceStart = -1;
        }
        if (c == '\n') startOfLine = (int64_t)i + 1;
        if (!isInlineWhitespace) sb += c;
    }
}

namespace {

// A cheap test to avoid the scans in pushToOutputStream. A newline between visible characters, as
// in "a\nb", doesn't call for a split, and a lone "\n" is already in its final form.
bool needsSplit(const std::string& s) {
    if (s.empty() || s == "\n") return false;
    auto ws = [](char c) { return c == '\n' || c == ' ' || c == '\t'; };
    return (ws(s.front()) || ws(s.back())) && s.find('\n') != std::string::npos;
}

OutItem textItem(std::string_view s) {
    // One shared string serves the newline items made here, which saves an allocation for each.
    static const Rc<Str> newline = Str::make(std::string_view("\n"));
    OutItem o;
    o.value = s == "\n" ? Value::makeString(newline) : Value::makeString(s);
    return o;
}

}  // namespace

// Separates newlines at either end of a text from its content, so that glue and duplicate rules
// can act on them alone. " \n  \n hello\n " is pushed as " ", "\n", " hello", "\n", " ": several
// leading newlines become one, and the blanks between them vanish. The pieces must go in order,
// since each is judged against the stream left by the previous one.
void Runner::pushToOutputStream(const OutItem& item) {
    if (item.isText() && needsSplit(item.value.str->s)) {
        const std::string& str = item.value.str->s;
        int64_t len = (int64_t)str.size();
        int64_t headFirst = -1, headLast = -1;
        for (int64_t i = 0; i < len; ++i) {
            char c = str[(size_t)i];
            if (c == '\n') {
                if (headFirst == -1) headFirst = i;
                headLast = i;
            } else if (c == ' ' || c == '\t') {
                continue;
            } else {
                break;
            }
        }
        int64_t tailLast = -1, tailFirst = -1;
        for (int64_t i = len - 1; i >= 0; --i) {
            char c = str[(size_t)i];
            if (c == '\n') {
                if (tailLast == -1) tailLast = i;
                tailFirst = i;
            } else if (c == ' ' || c == '\t') {
                continue;
            } else {
                break;
            }
        }
        // Neither end has a newline for text such as " a\nb", which passes needsSplit because of
        // its leading space; it is then pushed whole.
        if (headFirst != -1 || tailLast != -1) {
            int64_t innerStart = 0, innerEnd = len;
            if (headFirst != -1) {
                if (headFirst > 0) pushToOutputStreamIndividual(textItem(std::string_view(str).substr(0, (size_t)headFirst)));
                pushToOutputStreamIndividual(textItem("\n"));
                innerStart = headLast + 1;
            }
            if (tailLast != -1) innerEnd = tailFirst;
            if (innerEnd > innerStart)
                pushToOutputStreamIndividual(textItem(std::string_view(str).substr((size_t)innerStart, (size_t)(innerEnd - innerStart))));
            // In text made up of blanks and newlines both scans find the same newlines. For "\n
            // \n" tailFirst is 0 and headLast is 2, so the newline pushed for the head isn't
            // repeated.
            if (tailLast != -1 && tailFirst > headLast) {
                pushToOutputStreamIndividual(textItem("\n"));
                if (tailLast < len - 1)
                    pushToOutputStreamIndividual(textItem(std::string_view(str).substr((size_t)tailLast + 1, (size_t)(len - tailLast - 1))));
            }
            return;
        }
    }
    pushToOutputStreamIndividual(item);
}

void Runner::pushToOutputStreamIndividual(const OutItem& item) {
    auto& out = st().output();
    bool include = true;
    if (item.kind == OutKind::Glue) {
        // Glue removes newlines already written and is then appended itself, so that it can also
        // hold back the newlines that come after it.
        trimNewlinesFromOutputStream();
    } else if (item.isText()) {
        const Str& text = *item.value.str;
        int64_t functionTrimIndex = -1;
        const CallElement& el = st().callStack().currentElement();
        // While set, this index marks where the function's output began and means no visible text
        // has come since, so its leading newlines are still to be dropped.
        if (el.type == PushPopType::Function) functionTrimIndex = el.functionStartInOutputStream;
        int64_t glueTrimIndex = -1;
        for (int64_t i = (int64_t)out.size() - 1; i >= 0; --i) {
            const OutItem& o = out[(size_t)i];
            if (o.kind == OutKind::Glue) {
                glueTrimIndex = i;
                break;
            }
            if (o.kind == OutKind::Control && o.cmd == ControlCommand::BeginString) {
                // A string begun at or after the function's start is collected separately, so
                // trimming for the function doesn't apply inside it. With a start of 4 and
                // BeginString at 6, the index is cleared. The scan stops here in any case, so glue
                // before the string has no effect within it.
                if (i >= functionTrimIndex) functionTrimIndex = -1;
                break;
            }
        }
        int64_t trimIndex;
        if (glueTrimIndex != -1 && functionTrimIndex != -1) trimIndex = std::min(functionTrimIndex, glueTrimIndex);
        else if (glueTrimIndex != -1) trimIndex = glueTrimIndex;
        else trimIndex = functionTrimIndex;
        if (trimIndex != -1) {
            // While glue or a function start is in force, newlines are dropped and visible text
            // ends the trimming. Text of blanks alone is appended but leaves the trimming active.
            if (text.isNewline()) {
                include = false;
            } else if (text.isNonWhitespace()) {
                if (glueTrimIndex > -1) removeExistingGlue();
                if (functionTrimIndex > -1) {
                    // Visible text also counts as output of the functions that called this one, so
                    // the markers are cleared outward until the first frame that isn't a function.
                    auto& elements = st().callStack().currentThread().callstack;
                    for (int64_t i = (int64_t)elements.size() - 1; i >= 0; --i) {
                        if (elements[(size_t)i].type != PushPopType::Function) break;
                        elements[(size_t)i].functionStartInOutputStream = -1;
                    }
                }
            }
        } else if (text.isNewline()) {
            // Without trimming, a newline is still dropped if it would make a blank line or come
            // before any text.
            if (outputStreamEndsInNewline() || !outputStreamContainsContent()) include = false;
        }
    }
    if (include) {
        out.push_back(item);
        outputAppended(item);
    }
}

// Keeps the cached scans of the output valid across an append.
void Runner::outputAppended(const OutItem& item) {
    // The flag is read before outputStreamDirty and set again afterwards, so the two cached
    // answers can be adjusted instead of scanned anew. If they were already stale, the next query
    // does a full scan.
    bool scanValid = outputScanValid_;
    outputStreamDirty();
    if (!scanValid) return;
    outputScanValid_ = true;
    // These updates must agree with scanOutput: a control item hides earlier newlines, while glue,
    // tags and blank text leave the answer as it was.
    if (item.kind == OutKind::Control) {
        cachedEndsInNewline_ = false;
        if (item.cmd == ControlCommand::BeginString) cachedInStringEvaluation_ = true;
    } else if (item.isText()) {
        if (item.value.str->isNewline()) cachedEndsInNewline_ = true;
        else if (item.value.str->isNonWhitespace()) cachedEndsInNewline_ = false;
    }
}

// Walks back over the end of the stream until visible text or a control item, noting the earliest
// newline, then removes the text items from there on. From "Hello", " ", "\n", " ", tag it leaves
// "Hello", " ", tag: the blank before the newline stays.
void Runner::trimNewlinesFromOutputStream() {
    auto& out = st().output();
    int64_t removeFrom = -1;
    for (int64_t i = (int64_t)out.size() - 1; i >= 0; --i) {
        const OutItem& o = out[(size_t)i];
        if (o.kind == OutKind::Control || (o.isText() && o.value.str->isNonWhitespace())) break;
        if (o.isText() && o.value.str->isNewline()) removeFrom = i;
    }
    if (removeFrom >= 0) {
        size_t w = (size_t)removeFrom;
        // Closes the gaps in place in one pass, keeping tags and glue in their order.
        for (size_t r = (size_t)removeFrom; r < out.size(); ++r) {
            if (out[r].isText()) continue;
            if (w != r) out[w] = std::move(out[r]);
            ++w;
        }
        out.resize(w);
    }
    outputStreamDirty();
}

// Called once visible text has followed the glue, which has then done its work. Stopping at a
// control item leaves glue from outside a string or tag in place. Going backwards keeps the
// remaining indices valid after an erase.
void Runner::removeExistingGlue() {
    auto& out = st().output();
    for (int64_t i = (int64_t)out.size() - 1; i >= 0; --i) {
        const OutItem& o = out[(size_t)i];
        if (o.kind == OutKind::Glue) out.erase(out.begin() + i);
        else if (o.kind == OutKind::Control) break;
    }
    outputStreamDirty();
}

void Runner::scanOutput() const {
    cachedEndsInNewline_ = false;
    const auto& out = st().output();
    for (size_t i = out.size(); i > 0; --i) {
        const OutItem& o = out[i - 1];
        if (o.kind == OutKind::Control) break;
        if (o.isText()) {
            if (o.value.str->isNewline()) { cachedEndsInNewline_ = true; break; }
            if (o.value.str->isNonWhitespace()) break;
        }
    }
    // Needs its own walk, because the newline search stops at the first control item while
    // BeginString may lie further back.
    cachedInStringEvaluation_ = false;
    for (size_t i = out.size(); i > 0; --i) {
        const OutItem& o = out[i - 1];
        if (o.kind == OutKind::Control && o.cmd == ControlCommand::BeginString) { cachedInStringEvaluation_ = true; break; }
    }
    outputScanValid_ = true;
}

bool Runner::outputStreamEndsInNewline() const {
    if (!outputScanValid_) scanOutput();
    return cachedEndsInNewline_;
}

// Any text item counts here, even one of blanks alone.
bool Runner::outputStreamContainsContent() const {
    for (const auto& o : st().output())
        if (o.isText()) return true;
    return false;
}

bool Runner::inStringEvaluation() const {
    if (!outputScanValid_) scanOutput();
    return cachedInStringEvaluation_;
}

// Joins the text items outside tags and cleans the result, then reuses it until the output
// changes. The reference points to a member, so its content is replaced by a later rebuild.
const std::string& Runner::currentText() {
    if (!textDirty_) return text_;
    std::string& sb = textScratch_;
    sb.clear();
    bool inTag = false;
    for (const auto& o : st().output()) {
        if (!inTag && o.isText()) {
            sb += o.value.str->s;
        } else if (o.kind == OutKind::Control) {
            if (o.cmd == ControlCommand::BeginTag) inTag = true;
            else if (o.cmd == ControlCommand::EndTag) inTag = false;
        }
    }
    cleanOutputWhitespaceInto(sb, text_);
    textDirty_ = false;
    return text_;
}

// Collects tags from two forms: ready-made tag items, taken as they are, and text between BeginTag
// and EndTag, joined and cleaned. Empty ones are left out.
const std::vector<std::string>& Runner::currentTags() {
    if (!tagsDirty_) return tags_;
    tags_.clear();
    bool inTag = false;
    std::string sb;
    for (const auto& o : st().output()) {
        if (o.kind == OutKind::Control) {
            if (o.cmd == ControlCommand::BeginTag) {
                // A new tag also ends one still open: BeginTag, "a", BeginTag, "b", EndTag gives
                // "a" and "b".
                if (inTag && !sb.empty()) {
                    tags_.push_back(cleanOutputWhitespace(sb));
                    sb.clear();
                }
                inTag = true;
            } else if (o.cmd == ControlCommand::EndTag) {
                if (!sb.empty()) {
                    tags_.push_back(cleanOutputWhitespace(sb));
                    sb.clear();
                }
                inTag = false;
            }
        } else if (inTag) {
            if (o.isText()) sb += o.value.str->s;
        } else if (o.kind == OutKind::Tag && o.value.str && !o.value.str->s.empty()) {
            tags_.push_back(o.value.str->s);
        }
    }
    // Output may stop while a tag is still open; the text gathered so far is reported as a tag.
    if (!sb.empty()) tags_.push_back(cleanOutputWhitespace(sb));
    tagsDirty_ = false;
    return tags_;
}

void Runner::resetOutput() {
    st().output().clear();
    // Changes to the stream must be followed by this call, or the cached text, tags and scan
    // results would still describe the old items.
    outputStreamDirty();
}

}  // namespace inkrt
