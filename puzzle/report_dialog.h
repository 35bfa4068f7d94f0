// Reporting an error in a solved level: the report button on the win panel
// opens a dialog asking where the error is; any answer thanks the player (or
// says a connection is needed) and brings the panel's buttons back. Nothing
// is sent and nothing is saved.
#pragma once
#include "widgets/button_captions.h"

namespace kv {

class ReportButton : public CaptionedButton {
public:
    KV_KIND("btn_report")
    ReportButton() {
        sprite = "spBTN_report";
        captionKey = "text17";
    }

protected:
    void action() override;
};

// The dialog's plate and its title.
class ReportDialogPanel : public Obj {
public:
    KV_KIND("obj_report")
    ReportDialogPanel() { sprite = "obj_report"; }
    void draw(Canvas& canvas) override;
};

// The three answers behave alike; which one was chosen is kept nowhere.
class ReportReason : public CaptionedButton {
protected:
    explicit ReportReason(const char* key) {
        sprite = "spr_boton";
        captionKey = key;
    }
    void action() override;
};

class btn_report1 : public ReportReason {
public:
    KV_KIND("btn_report1")
    btn_report1() : ReportReason("text24") {}
};
class btn_report2 : public ReportReason {
public:
    KV_KIND("btn_report2")
    btn_report2() : ReportReason("text25") {}
};
class btn_report3 : public ReportReason {
public:
    KV_KIND("btn_report3")
    btn_report3() : ReportReason("text26") {}
};

void openReportDialog(Game& game);
// Closes the dialog without an answer, by the back key or the dialog's back
// button: the panel's three buttons come back and no dim is left.
void closeReportDialog(Game& game, bool byBackKey);

}  // namespace kv
