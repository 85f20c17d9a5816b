#pragma once

#include <QDialog>

class TfrmEditStvorka : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditStvorka(QWidget* parent = nullptr) : QDialog(parent) { setObjectName(QStringLiteral("frmEditStvorka")); }
};
