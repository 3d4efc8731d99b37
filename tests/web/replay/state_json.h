#pragma once
// What the user sees of the page, written as one line of JSON in the form the page's tests read
// from the page: {"box": null or [title, body], "counter", "log", "strategy", "greyed": [...],
// "checked": [...], "discs": {caption: [left, top, width, height]}, "pegs": [[...]],
// "captions": [[caption, left, top, width, height]]}, pixels in the client area.

#include <string>
#include <vector>

namespace kestrom::replay {

// `text` as a JSON string, quotes included.
std::string jsonString(const std::string& text);

class StateJson {
  public:
    struct Shown {
        std::string caption;
        int left, top, width, height;
    };

    void box(const std::string* title, const std::string* body);
    void text(const char* name, const std::string& value);
    void names(const char* name, const std::vector<std::string>& values);
    // Discs by caption; pegs with no caption; captions with theirs first.
    void controls(const char* name, const std::vector<Shown>& shown);
    std::string done() { return out_ + "}"; }

  private:
    void key(const char* name);

    std::string out_;
};

}  // namespace kestrom::replay
