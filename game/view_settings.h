#pragma once
// How the user likes the board shown, remembered between runs: the size of the text, whether
// moves glide, the pace of the self-running demonstrations and whether the recursion picture
// shows. Each home keeps these as short
// texts under fixed keys (the desktop in its settings file, the page in the browser's storage);
// this reads them back value by value, so a value that is missing, damaged or out of range is
// simply its default and never stops the others or the game.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "auto_run.h"
#include "catalogue.h"

namespace kestrom {

// The text sizes a user steps through, in percent of the designed size.
inline constexpr int kTextSizes[] = {100, 125, 150, 200, 250, 300};
inline constexpr int kNormalTextSize = 100;

// The next size up or down from `percent`, or `percent` itself at either end.
int largerTextSize(int percent);
int smallerTextSize(int percent);

// The View menu and its entries.
inline constexpr CatalogueText kViewMenuCaption = catalogueText("MainWindow", "视图");
inline constexpr CatalogueText kGlidesCaption = catalogueText("MainWindow", "移动动画");
inline constexpr CatalogueText kLargerTextCaption = catalogueText("MainWindow", "放大");
inline constexpr CatalogueText kSmallerTextCaption = catalogueText("MainWindow", "缩小");
inline constexpr CatalogueText kNormalSizeCaption = catalogueText("MainWindow", "原始大小");
inline constexpr CatalogueText kFullScreenCaption = catalogueText("MainWindow", "全屏");
// Shows the call stack and the call tree of a decomposition beside the board (F10).
inline constexpr CatalogueText kCallPictureCaption = catalogueText("MainWindow", "递归图");
inline constexpr CatalogueText kCallPictureDividerCaption =
    //: What a screen reader calls the divider between the board and the recursion picture,
    //: which is dragged or moved with the arrow keys to give the picture more or less room
    catalogueText("MainWindow", "递归图的大小");

struct ViewSettings {
    int textSize = kNormalTextSize;   // one of kTextSizes
    bool glides = true;               // moves the program makes glide
    int runSpeed = kDefaultRunSpeed;  // index into kRunSpeeds
    bool callPicture = false;         // the recursion picture shows beside the board
    // The share of the window's width, in percent, that the recursion picture takes beside the
    // board once the user has dragged the divider between them; 0 keeps its default room.
    int callPictureShare = 0;
    bool callPictureWindow = false;  // the recursion picture stands in a window of its own
};

// The shares of the window the divider may give the recursion picture, in percent.
inline constexpr int kLeastCallPictureShare = 10;
inline constexpr int kMostCallPictureShare = 90;

// The keys the settings are kept under.
inline constexpr std::string_view kTextSizeKey = "view/textSize";
inline constexpr std::string_view kGlidesKey = "view/glides";
inline constexpr std::string_view kRunSpeedKey = "run/milliseconds";
inline constexpr std::string_view kCallPictureKey = "view/callPicture";
inline constexpr std::string_view kCallPictureShareKey = "view/callPictureShare";
inline constexpr std::string_view kCallPictureWindowKey = "view/callPictureWindow";

// Reads each setting through `stored`, which gives the text kept under a key or nothing.
ViewSettings readViewSettings(
    const std::function<std::optional<std::string>(std::string_view key)>& stored);

// Each setting as the text to keep under its key.
std::string textSizeText(const ViewSettings& settings);
std::string glidesText(const ViewSettings& settings);
std::string runSpeedText(const ViewSettings& settings);
std::string callPictureText(const ViewSettings& settings);
std::string callPictureShareText(const ViewSettings& settings);
std::string callPictureWindowText(const ViewSettings& settings);

}  // namespace kestrom
