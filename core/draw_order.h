// Where things are drawn: the drawing orders shared between elements (lower
// numbers draw on top) and the screen's centre line.
#pragma once

namespace kv {

inline constexpr double kCentreX = 290;  // the horizontal centre of the 580-wide canvas

namespace draw_order {
inline constexpr int kBackground = 1000;   // the screen's backdrop art, behind everything
inline constexpr int kPictures = -10;      // the four level pictures...
inline constexpr int kPictureFrames = -9;  // ...and their frames, in front of the plate (0)
inline constexpr int kEnlargedPicture = -500;
inline constexpr int kInfoButton = -600;       // above the enlarged picture
inline constexpr int kDim = -1000;             // the dim backdrop: above the board and pictures
inline constexpr int kDialog = -1002;          // a dialog over the dim...
inline constexpr int kDialogControls = -1003;  // ...and its buttons
inline constexpr int kWinBackdrop = -1050;     // the win's own dim, which no dialog takes away...
inline constexpr int kWinBalloon = -1100;      // ...under the win balloon
inline constexpr int kFadeIn = -1500;          // the puzzle's fade-in cover, under the opening card
inline constexpr int kCelebration = -1990;     // the chapter screen's stars, under its cards
inline constexpr int kCard = -2000;            // the chapter card's plate
inline constexpr int kCardText = -2001;
inline constexpr int kFadeOut = -2001;          // the fade-out cover of a leaving screen...
inline constexpr int kLeavingCard = -2002;      // ...over the shrinking card...
inline constexpr int kLeavingCardText = -2003;  // ...and its text
inline constexpr int kDimOnClose = -2001;       // the dim a closing dialog leaves: over everything
// Where the dim stays once the language grid over the win panel closes, by
// its own back button or by the back key: under the win panel's buttons.
inline constexpr int kDimAfterGridByButton = -10;
inline constexpr int kDimAfterGridByKey = -13;
// The options panel, over the home screen's card too.
inline constexpr int kOptionsDim = -2010;
inline constexpr int kOptionsPlate = -2020;
inline constexpr int kOptionsEntries = -2030;
// The win panel and what opens over it, each step on top of the one before.
inline constexpr int kWinCard = -998990;  // the plate under the word, the prize and the buttons
inline constexpr int kWinPanel = -999000;
inline constexpr int kWinWord = -999001;         // the solved word's board; the review prompt's dim
inline constexpr int kWinLetters = -999002;      // the solved word's slots; the review prompt
inline constexpr int kWinDialogDim = -999003;    // the dim under a dialog over the win panel...
inline constexpr int kWinDialog = -999004;       // ...the dialog and its buttons...
inline constexpr int kWinDialogBack = -999005;   // ...and its back button...
inline constexpr int kWinGridButtons = -999006;  // ...and the language grid's buttons, over everything
}  // namespace draw_order

}  // namespace kv
