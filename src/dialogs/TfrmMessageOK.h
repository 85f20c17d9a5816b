#pragma once
// Shows one message: the caller puts the text into Label1, then shows the
// window. OK or Enter closes it with 1, Escape with 2; callers ignore which.

#include "dialogs/SmallDialog.h"

class QLabel;
class TFtSpeedButton;

class TfrmMessageOK : public SmallDialog {
    Q_OBJECT
public:
    explicit TfrmMessageOK(QWidget* parent = nullptr);

    QLabel* Label1;
    TFtSpeedButton* FtSpeedButton1; // OK

protected:
    void applyTexts() override;

private:
    void FtSpeedButton1Click();
};
