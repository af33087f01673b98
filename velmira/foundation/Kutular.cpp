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
#include <QValidator>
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

// What the key filter lets through holds for every other way text gets in
// (paste, the context menu, a drop, an input method): the characters a change
// puts into the box are digits, or a comma while the box then holds one comma
// at most. Texts the program writes (the "#,##0.00" form with its grouping
// points, a stored value) are not the user's: setText leaves the box
// unmodified, and only what a user's change adds is judged. A refused change
// leaves the box as it was.
class SayiDenetcisi : public QValidator {
  public:
    SayiDenetcisi(QLineEdit *kutu, bool virgul)
        : QValidator(kutu), kutu_(kutu), virgul_(virgul), onceki_(kutu->text()) {
        connect(kutu, &QLineEdit::textChanged, this, [this](const QString &t) { onceki_ = t; });
    }
    State validate(QString &metin, int &) const override {
        if (!kutu_->isModified())
            return Acceptable;
        // The part of the new text that is not the old one's start or end.
        const qsizetype enAz = std::min(metin.size(), onceki_.size());
        qsizetype bas = 0;
        while (bas < enAz && metin[bas] == onceki_[bas])
            ++bas;
        qsizetype son = 0;
        while (son < enAz - bas && metin[metin.size() - 1 - son] == onceki_[onceki_.size() - 1 - son])
            ++son;
        for (qsizetype i = bas; i < metin.size() - son; ++i) {
            const QChar c = metin[i];
            const bool rakam = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!rakam && !(virgul_ && c == QLatin1Char(',')))
                return Invalid;
        }
        if (metin.count(QLatin1Char(',')) > std::max<qsizetype>(onceki_.count(QLatin1Char(',')), virgul_ ? 1 : 0))
            return Invalid;
        return Acceptable;
    }

  private:
    QLineEdit *kutu_;
    bool virgul_;
    QString onceki_;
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
    kutu->setValidator(new SayiDenetcisi(kutu, virgul));
}

void SaklananYaz(QLineEdit *kutu, const QString &metin) {
    static const char *const kSinir = "velmira_uzunluk";
    if (!kutu->property(kSinir).isValid())
        kutu->setProperty(kSinir, kutu->maxLength());
    kutu->setMaxLength(std::max(kutu->property(kSinir).toInt(), int(metin.size())));
    kutu->setText(metin);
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
