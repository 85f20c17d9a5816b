#pragma once

#include <QDialog>

class TfrmListMat : public QDialog {
    Q_OBJECT
public:
    explicit TfrmListMat(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmListMat")); }
};
