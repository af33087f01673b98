#include "Kutular.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
class SayiFiltresi : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() != QEvent::KeyPress) return false;
        auto *k = static_cast<QKeyEvent *>(olay);
        const QString t = k->text();
        if (t.isEmpty() || k->key() == Qt::Key_Backspace || !t.at(0).isPrint()) return false;
        auto *kutu = qobject_cast<QLineEdit *>(nesne);
        const QChar c = t.at(0);
        if (c.isDigit() && c.unicode() < 128) return false;
        if (c == QLatin1Char(',') && kutu && !kutu->text().contains(QLatin1Char(','))) return false;
        return true;
    }
};

class OdaktaSec : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        // After the focus change has placed the cursor, select the whole text.
        if (olay->type() == QEvent::FocusIn)
            if (auto *kutu = qobject_cast<QLineEdit *>(nesne))
                QTimer::singleShot(0, kutu, &QLineEdit::selectAll);
        return false;
    }
};
} // namespace

void SayiFiltresiKur(QLineEdit *kutu) { kutu->installEventFilter(new SayiFiltresi(kutu)); }

void SifreKutusu(QLineEdit *kutu) {
    kutu->setEchoMode(QLineEdit::Password);
    kutu->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    kutu->installEventFilter(new OdaktaSec(kutu));
}
