#pragma once
// What the message, exit and fatal-error windows share: a message label
// sized to its text, Enter confirms and Escape (or closing the window)
// cancels, and each show re-applies the window's texts and fixes its size
// around them before the window is centred.

#include <QDialog>

class QLabel;
class QBoxLayout;
class QVBoxLayout;
class TFtSpeedButton;

class SmallDialog : public QDialog {
    Q_OBJECT
public:
    explicit SmallDialog(QWidget* parent, Qt::WindowFlags titleButtons);

    // Closing through the title bar or Escape gives the cancel result.
    void reject() override;

protected:
    // Sets the window's texts from the dictionary; runs on every show.
    virtual void applyTexts() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The window's column of rows, top to bottom.
    QVBoxLayout* column() const { return m_column; }
    // A word-wrapped, centred message label named Label1.
    QLabel* makeMessageLabel();
    // A thin sunken line between the message and the buttons.
    QWidget* makeSeparator();
    // A row that centres the given buttons.
    QBoxLayout* makeButtonRow(std::initializer_list<TFtSpeedButton*> buttons);

private:
    QVBoxLayout* m_column;
    QLabel* m_message = nullptr;
};
