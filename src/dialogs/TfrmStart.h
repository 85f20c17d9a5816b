#pragma once
// The welcome window, shown when the main window first becomes active while
// the welcome flag is 1: links to the quick start, the documentation and the
// product web site of the current language, and the switch that keeps it
// coming. Closing it (close box, Escape) stores the switch as the welcome flag.

#include <QDialog>

class LinkLabel;
class QCheckBox;
class QLabel;

class TfrmStart : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStart(QWidget* parent = nullptr);

    LinkLabel* lbQuickStart;
    LinkLabel* lbDocs;
    LinkLabel* lbSite;
    QLabel* Image3; // above Quick Start
    QLabel* Image2; // above Documentation
    QLabel* Image1; // at the right, above Site
    QCheckBox* cbAlwaysDialog;

    // The address each link opens: the site of the current language and a path.
    static QString address(const QString& path);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void applyTexts();
    void open(const QString& path);
};
