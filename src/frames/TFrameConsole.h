#pragma once
// The console view: the three console positions, one line each, with the
// material assigned to the position and its tolerance. Choosing a material
// and changing a tolerance join it later; until then their buttons do nothing.

#include <QFrame>

class QLabel;
class QLineEdit;
class TFtSpeedButton;

class TFrameConsole : public QFrame {
    Q_OBJECT
public:
    explicit TFrameConsole(QWidget* parent = nullptr);

    QLabel* Label1; // window sill profile
    QLabel* Label2; // adapter
    QLabel* Label3; // filler slot for glass beads
    QLabel* Label4; // heads the tolerance column
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    TFtSpeedButton* ftPODOK;
    TFtSpeedButton* ftADAPTER;
    TFtSpeedButton* ftPILNIK;
    TFtSpeedButton* FtSpeedButton1;
    TFtSpeedButton* FtSpeedButton2;
    TFtSpeedButton* FtSpeedButton3;
};
