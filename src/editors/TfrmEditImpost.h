#pragma once

#include <QDialog>

class TfrmEditImpost : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditImpost(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditImpost")); }
};
