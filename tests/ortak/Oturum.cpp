/*
 * Signs in by filling the sign-in window's own controls and clicking its button, so the main
 * window is reached through the same handlers a user triggers.
 */
#include "Oturum.h"

#include "Form88.h"
#include "Pencereler.h"
#include "members/Form1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

Form1 *OturumAc() {
    Form88 *g = Pencereler::Pencere<Form88>();
    g->show();
    g->Combo1->setCurrentIndex(g->Combo1->findText(QStringLiteral("TEST-1")));
    g->xpText1->setText(QStringLiteral("708294"));
    g->Button1->click();
    Form1 *f = Pencereler::Pencere<Form1>();
    // The maximized state is dropped first; otherwise the fixed size would not hold.
    f->setWindowState(Qt::WindowNoState);
    f->resize(1366, 768);
    // Let the window system's own activation arrive before the test acts.
    if (!QTest::qWaitForWindowActive(f))
        qWarning("main window not active");
    return f;
}
