#pragma once
// The holder window of the term dictionary: created at start-up with the other
// windows and never shown. The dictionary itself lives in Terms.h.

#include <QWidget>

class TfrmAllLanguage : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAllLanguage(QWidget* parent = nullptr);
};
