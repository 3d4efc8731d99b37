// Writing what the user sees as JSON.

#include "state_json.h"

#include <cstdio>

namespace kestrom::replay {

void StateJson::key(const char* name) {
    out_ += out_.empty() ? "{" : ", ";
    string(name);
    out_ += ": ";
}

void StateJson::string(const std::string& value) {
    out_ += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (c == '\n') {
            out_ += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out_ += escaped;
        } else {
            out_ += c;
        }
    }
    out_ += '"';
}

void StateJson::box(const std::string* title, const std::string* body) {
    key("box");
    if (!title) {
        out_ += "null";
        return;
    }
    out_ += "[";
    string(*title);
    out_ += ", ";
    string(*body);
    out_ += "]";
}

void StateJson::text(const char* name, const std::string& value) {
    key(name);
    string(value);
}

void StateJson::names(const char* name, const std::vector<std::string>& values) {
    key(name);
    out_ += "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out_ += ", ";
        string(values[i]);
    }
    out_ += "]";
}

void StateJson::controls(const char* name, const std::vector<Shown>& shown) {
    const std::string kind = name;
    const bool byCaption = kind == "discs";
    key(name);
    out_ += byCaption ? "{" : "[";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        if (i) out_ += ", ";
        if (byCaption) {
            string(s.caption);
            out_ += ": [";
        } else {
            out_ += "[";
            if (kind == "captions") {
                string(s.caption);
                out_ += ", ";
            }
        }
        out_ += std::to_string(s.left) + ", " + std::to_string(s.top) + ", " +
                std::to_string(s.width) + ", " + std::to_string(s.height) + "]";
    }
    out_ += byCaption ? "}" : "]";
}

}  // namespace kestrom::replay
