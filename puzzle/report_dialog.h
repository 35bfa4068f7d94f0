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

// Answer n of the three (btn_report1 to btn_report3, from the top). They
// behave alike; which one was chosen is kept nowhere.
class ReportReason : public CaptionedButton {
public:
    explicit ReportReason(int number);
    const char* kind() const override;
    int number() const { return number_; }

protected:
    void action() override;

private:
    int number_;
};

void openReportDialog(Game& game);
// Closes the dialog, with an answer or without (the back key, the dialog's
// back button): the panel's three buttons come back and no dim is left.
void closeReportDialog(Game& game);

}  // namespace kv
