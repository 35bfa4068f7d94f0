// The error-report dialog.
#include "puzzle/report_dialog.h"

#include "content/interface_texts.h"
#include "core/draw_order.h"
#include "puzzle/win_panel.h"
#include "widgets/caption_style.h"
#include "widgets/dialog_back_button.h"
#include "widgets/effects.h"

namespace kv {

namespace {
constexpr int kReasons = 3;
const char* const kReasonKinds[kReasons] = {"btn_report1", "btn_report2", "btn_report3"};
const char* const kReasonKeys[kReasons] = {"text24", "text25", "text26"};

void removeDialog(Game& game) {
    game.destroyAll<DialogBackButton>();
    game.destroyAll<ReportDialogPanel>();
    game.destroyAll<ReportReason>();
    game.destroyAll<Backdrop>();  // the win's own dim too: the panel stands clear afterwards
}
}  // namespace

void ReportButton::action() { openReportDialog(game()); }

void openReportDialog(Game& game) {
    removeWinPanelButtons(game);
    game.createAt<ReportDialogPanel>(kCentreX, 480, draw_order::kWinDialog);
    // After the plate, at its order, so they draw over it.
    for (int n = 1; n <= kReasons; ++n) game.createAt<ReportReason>(kCentreX, 240 + 120 * n, draw_order::kWinDialog, n);
    game.create<Backdrop>(0, 0);
    game.createAt<DialogBackButton>(kCentreX, 708, draw_order::kWinDialogBack);
    game.state.back.open(BackState::reportDialog, closeReportDialog, closeReportDialog);
    setBackdropDepth(game, draw_order::kWinDialogDim);
}

void closeReportDialog(Game& game) {
    removeDialog(game);
    rebuildWinPanelButtons(game);
    game.state.back.toScreen();
}

void ReportDialogPanel::draw(Canvas& canvas) {
    drawSelf(canvas);
    TextStyle st = captionStyle(game(), "fntTitle");
    st.scale = 1.5;
    st.outline = 0;
    const std::string& title = interfaceText(game(), "text29");
    // The plate is narrower than the longest languages' titles at full size;
    // the room leaves out the two copies' offsets and the scaled font's rounding.
    const double room = spriteWidth() * kCaptionRoom - 8, width = canvas.measure(title, st).width;
    if (room > 0 && width > room) st.scale *= room / width;
    st.color = kBlack;
    canvas.text(x + 1, y - 229, title, st);
    st.color = kWhite;
    canvas.text(x - 2, y - 232, title, st);
}

ReportReason::ReportReason(int number) : number_(number) {
    sprite = "spr_boton";
    captionKey = kReasonKeys[number - 1];
}

const char* ReportReason::kind() const { return kReasonKinds[number_ - 1]; }

void ReportReason::action() {
    Game& g = game();
    g.messageBox(interfaceText(g, g.device().networkAvailable() ? "text28" : "text27"));
    closeReportDialog(g);
}

}  // namespace kv
