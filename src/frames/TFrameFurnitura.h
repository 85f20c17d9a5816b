#pragma once
// The fittings view: the fittings of one producer. The producer's name heads
// the list. Choosing another producer, the opening ranges of a fitting and the
// fittings editor join it later; until then add and edit do nothing.

#include "frames/ListFrame.h"

class QLabel;
class QLineEdit;

class TFrameFurnitura : public ListFrame {
    Q_OBJECT
public:
    static constexpr int kCode = 13;

    explicit TFrameFurnitura(TfrmMain& main, QWidget* parent = nullptr);

    QWidget* Panel14; // header: the producer
    QLabel* Label9;
    QLineEdit* Edit9;

    // Without a producer there is nothing to act on: the commands are disabled.
    void DBGrid1Enter() override;
};
