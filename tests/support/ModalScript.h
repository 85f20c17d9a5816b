#pragma once
// Answers the program's modal windows in a test: each window shown through the
// modal seam takes the next step of the script, in order. A step sees the
// window (already shown, texts set) and returns its result; it may also type
// into it or click its buttons first. A window shown with no step left fails
// the test instead of hanging it.

#include "app/Modal.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>

class ModalScript {
public:
    using Step = std::function<int(QDialog&)>;

    ModalScript();
    ~ModalScript();

    // Next window: run the step and give its result.
    ModalScript& then(Step step);
    // Next window: just answer with this result.
    ModalScript& answer(int result);

    // Object names of the windows shown so far, in order.
    QStringList shown() const { return m_shown; }
    bool finished() const { return m_steps.empty(); }
    // Texts of a window's QLabel named labelName, as it was when shown (for message windows).
    QStringList labelTexts() const { return m_labelTexts; }

private:
    std::deque<Step> m_steps;
    QStringList m_shown;
    QStringList m_labelTexts;
};
