#pragma once

#include <QDialog>

class TfrmEditOneGrid : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditOneGrid(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditOneGrid")); }
};
