#pragma once
// The About window: the brand, the program's title, the author credit, the
// rights line, a link to the product web site of the current language and
// the legal notice. OK (or Enter, Escape, the close box) closes it.

#include <QDialog>

class LinkLabel;
class QLabel;
class TFtSpeedButton;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* Image1;       // background strip
    QLabel* img_tarvenix; // brand pictures
    QLabel* img_velmora;
    QLabel* Label1;       // title
    QLabel* Label2;       // author credit
    QLabel* Label3;       // rights line
    LinkLabel* Label11;   // the product web site
    QLabel* Label5;       // six lines of the legal notice
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    TFtSpeedButton* FtSpeedButton1; // OK

    void FtSpeedButton1Click();
    void Label11MouseDown();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void applyTexts();
};
