#pragma once

#include <QDialog>

class TfrmEditRama : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditRama(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditRama")); }
};
