// Writing what the user sees as JSON.

#include "state_json.h"

#include <cstdio>

namespace kestrom::replay {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The first key opens the object with "{" and each later one is preceded by ", ". Calls made in
// order thus build one object, which done() closes.
void StateJson::key(const char* name) {
    out_ += out_.empty() ? "{" : ", ";
    out_ += jsonString(name);
    out_ += ": ";
}

void StateJson::box(const std::string* title, const std::string* body) {
    key("box");
    // With no box, body is never read and may be null too.
    if (!title) {
        out_ += "null";
        return;
    }
    out_ += "[";
    out_ += jsonString(*title);
    out_ += ", ";
    out_ += jsonString(*body);
    out_ += "]";
}

void StateJson::text(const char* name, const std::string& value) {
    key(name);
    out_ += jsonString(value);
}

void StateJson::names(const char* name, const std::vector<std::string>& values) {
    key(name);
    out_ += "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out_ += ", ";
        out_ += jsonString(values[i]);
    }
    out_ += "]";
}

// Discs become an object keyed by caption, for example {"3": [10, 20, 30, 8]}. Pegs become
// four-number arrays, and captions become arrays led by their caption.
void StateJson::controls(const char* name, const std::vector<Shown>& shown) {
    const std::string kind = name;
    const bool byCaption = kind == "discs";
    key(name);
    out_ += byCaption ? "{" : "[";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        if (i) out_ += ", ";
        if (byCaption) {
            out_ += jsonString(s.caption);
            out_ += ": [";
        } else {
            out_ += "[";
            if (kind == "captions") {
                out_ += jsonString(s.caption);
                out_ += ", ";
            }
        }
        out_ += std::to_string(s.left) + ", " + std::to_string(s.top) + ", " +
                std::to_string(s.width) + ", " + std::to_string(s.height) + "]";
    }
    out_ += byCaption ? "}" : "]";
}

}  // namespace kestrom::replay
