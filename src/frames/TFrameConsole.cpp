#include "frames/TFrameConsole.h"

#include "controls/ftSpeedBtn.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

TFtSpeedButton* dotsButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* button = named<TFtSpeedButton>(parent, name);
    button->setCaption(QStringLiteral("..."));
    button->setHint(hint);
    button->setFixedSize(23, 21);
    return button;
}

} // namespace

TFrameConsole::TFrameConsole(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameConsole"));
    Label1 = named<QLabel>(this, "Label1");
    Label2 = named<QLabel>(this, "Label2");
    Label3 = named<QLabel>(this, "Label3");
    Label4 = named<QLabel>(this, "Label4");
    QLineEdit* boxes[6];
    const char* boxNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
    for (int i = 0; i < 6; ++i) {
        boxes[i] = named<QLineEdit>(this, boxNames[i]);
        boxes[i]->setReadOnly(true);
    }
    Edit1 = boxes[0];
    Edit2 = boxes[1];
    Edit3 = boxes[2];
    Edit4 = boxes[3];
    Edit5 = boxes[4];
    Edit6 = boxes[5];
    const QString choose = QStringLiteral("Выбрать");
    const QString change = QStringLiteral("Изменить");
    ftPODOK = dotsButton(this, "ftPODOK", choose);
    ftADAPTER = dotsButton(this, "ftADAPTER", choose);
    ftPILNIK = dotsButton(this, "ftPILNIK", choose);
    FtSpeedButton1 = dotsButton(this, "FtSpeedButton1", change);
    FtSpeedButton2 = dotsButton(this, "FtSpeedButton2", change);
    FtSpeedButton3 = dotsButton(this, "FtSpeedButton3", change);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label4, 0, 3, 1, 2);
    QLabel* labels[] = {Label1, Label2, Label3};
    TFtSpeedButton* materialButtons[] = {ftPODOK, ftADAPTER, ftPILNIK};
    TFtSpeedButton* toleranceButtons[] = {FtSpeedButton1, FtSpeedButton2, FtSpeedButton3};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(labels[row], row + 1, 0);
        grid->addWidget(boxes[row], row + 1, 1);
        grid->addWidget(materialButtons[row], row + 1, 2);
        grid->addWidget(boxes[row + 3], row + 1, 3);
        grid->addWidget(toleranceButtons[row], row + 1, 4);
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
}
