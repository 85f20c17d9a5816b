#pragma once

#include <QDialog>

class TfrmEditPLZAP : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditPLZAP(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditPLZAP")); }
};
