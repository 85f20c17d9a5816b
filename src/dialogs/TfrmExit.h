#pragma once
// Asks whether to end the program: result 1 ends it, 2 stays.

#include "dialogs/SmallDialog.h"

class QLabel;
class TFtSpeedButton;

class TfrmExit : public SmallDialog {
    Q_OBJECT
public:
    explicit TfrmExit(QWidget* parent = nullptr);

    QLabel* Label1;
    TFtSpeedButton* FtSpeedButton1; // yes
    TFtSpeedButton* FtSpeedButton2; // no

protected:
    void applyTexts() override;

private:
    void FtSpeedButton1Click();
    void FtSpeedButton2Click();
};
