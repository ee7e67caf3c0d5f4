#pragma once
// A small streaming JSON writer: objects, arrays, keys and scalars appended to one string.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace inkrt {

// `s` as a JSON string literal (quotes included); UTF-8 passes through unchanged.
std::string jsonQuote(std::string_view s);

class JsonWriter {
public:
    void beginObject() { separate(); out_ += '{'; first_.push_back(true); }
    void endObject() { out_ += '}'; first_.pop_back(); }
    void beginArray() { separate(); out_ += '['; first_.push_back(true); }
    void endArray() { out_ += ']'; first_.pop_back(); }
    void key(std::string_view k) { separate(); out_ += jsonQuote(k); out_ += ':'; afterKey_ = true; }
    void string(std::string_view s) { separate(); out_ += jsonQuote(s); }
    void integer(int64_t v) { separate(); out_ += std::to_string(v); }
    void boolean(bool b) { separate(); out_ += b ? "true" : "false"; }
    void raw(std::string_view r) { separate(); out_ += r; }
    const std::string& str() const { return out_; }

private:
    void separate() {
        if (afterKey_) { afterKey_ = false; return; }
        if (!first_.empty()) {
            if (!first_.back()) out_ += ',';
            first_.back() = false;
        }
    }
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

}  // namespace inkrt
