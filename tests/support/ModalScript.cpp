/*
 * Installs a handler on the modal seam for this object's lifetime: each dialog's object name and
 * Label1 text are recorded, then the oldest queued step answers it. With no step left, the test
 * fails and the dialog gets kCancel.
 */
#include "ModalScript.h"

#include <QLabel>
#include <QTest>

ModalScript::ModalScript()
{
    modal::setScript([this](QDialog& window) {
        m_shown.append(window.objectName());
        if (auto* label = window.findChild<QLabel*>(QStringLiteral("Label1")))
            m_labelTexts.append(label->text());
        else
            m_labelTexts.append(QString());
        if (m_steps.empty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected modal window ") + window.objectName()), __FILE__, __LINE__);
            return modal::kCancel;
        }
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        return step(window);
    });
}

ModalScript::~ModalScript()
{
    modal::clearScript();
}

ModalScript& ModalScript::then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

ModalScript& ModalScript::answer(int result)
{
    return then([result](QDialog&) { return result; });
}
