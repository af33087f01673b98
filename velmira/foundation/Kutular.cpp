#include "Kutular.h"

#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TanimTablosu.h"
#include "cekirdek/TurkceMetin.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

namespace {
class SayiFiltresi : public QObject {
  public:
    SayiFiltresi(QObject *ebeveyn, bool virgul) : QObject(ebeveyn), virgul_(virgul) {}
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(olay);
        const QString t = k->text();
        if (t.isEmpty() || k->key() == Qt::Key_Backspace || !t.at(0).isPrint())
            return false;
        auto *kutu = qobject_cast<QLineEdit *>(nesne);
        const QChar c = t.at(0);
        if (c.isDigit() && c.unicode() < 128)
            return false;
        if (virgul_ && c == QLatin1Char(',') && kutu && !kutu->text().contains(QLatin1Char(',')))
            return false;
        return true;
    }

  private:
    bool virgul_;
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
class OdakCikisi : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::FocusOut)
            if (auto *kutu = qobject_cast<QLineEdit *>(nesne))
                TutarBicimle(kutu);
        return false;
    }
};
} // namespace

void SayiFiltresiKur(QLineEdit *kutu, bool virgul) {
    kutu->installEventFilter(new SayiFiltresi(kutu, virgul));
}

void TutarKutusuKur(QLineEdit *kutu) {
    SayiFiltresiKur(kutu);
    kutu->installEventFilter(new OdakCikisi(kutu));
}

void TutarBicimle(QLineEdit *kutu) {
    const auto d = Bicim::TutarDegeri(kutu->text());
    if (d)
        kutu->setText(Bicim::Tutar(*d));
}

void OdaktaTumunuSec(QLineEdit *kutu) { kutu->installEventFilter(new OdaktaSec(kutu)); }

bool SecimleriTablodanDoldur(QComboBox *kutu, const TanimTablosu &tablo) {
    QStringList adlar;
    const bool oldu = Servis::Veri([&] {
        tablo.Gez(TanimTablosu::Sira::Ad, [&](const Satir &s) { adlar << s[tablo.AdSutunu()]; });
    });
    if (!oldu)
        adlar.clear();
    // The table gives them in the Turkish name order already.
    SecimleriDoldur(kutu, adlar, false);
    return oldu;
}

namespace {
const char *const kAlfabetik = "velmira_alfabetik";
}

void SecimleriDoldur(QComboBox *kutu, QStringList adlar, bool alfabetik) {
    kutu->setEditable(false);
    kutu->setProperty(kAlfabetik, alfabetik);
    if (alfabetik)
        std::stable_sort(adlar.begin(), adlar.end(),
                         [](const QString &a, const QString &b) { return TurkceKarsilastir(a, b) < 0; });
    kutu->clear();
    kutu->addItems(adlar);
    kutu->setCurrentIndex(-1);
}

void SecimYaz(QComboBox *kutu, const QString &metin, bool yoksaEkle) {
    int sira = kutu->findText(metin, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (sira < 0 && yoksaEkle && !metin.isEmpty()) {
        sira = kutu->count();
        if (kutu->property(kAlfabetik).toBool()) {
            sira = 0;
            while (sira < kutu->count() && TurkceKarsilastir(kutu->itemText(sira), metin) <= 0)
                ++sira;
        }
        kutu->insertItem(sira, metin);
    }
    kutu->setCurrentIndex(sira);
}

void SifreKutusu(QLineEdit *kutu) {
    kutu->setEchoMode(QLineEdit::Password);
    kutu->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    OdaktaTumunuSec(kutu);
}

QDateEdit *TarihKutusu(QWidget *ebeveyn, const char *ad) {
    auto *t = new QDateEdit(ebeveyn);
    t->setObjectName(QLatin1String(ad));
    t->setCalendarPopup(true);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return t;
}

void FormSatiri(QGridLayout *izgara, const QString &etiket, QWidget *kutu, QWidget *yan) {
    // An empty grid still counts one row.
    const int satir = izgara->count() == 0 ? 0 : izgara->rowCount();
    izgara->addWidget(new QLabel(etiket), satir, 0);
    izgara->addWidget(kutu, satir, 1);
    if (yan)
        izgara->addWidget(yan, satir, 2);
}
