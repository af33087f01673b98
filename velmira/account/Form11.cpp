/*
 * Takes a member's payment and either adds it as a new record or corrects an existing one. The
 * text of the hidden label islemnelbl decides which, and it starts as a new record. Kaydet reads
 * that mode, lets Denetle check the input, then calls TahsilatYap or Tahsilat_Duzenle. Both depend
 * on the open Form3: adding takes the member from its boxes, correcting takes the selected ledger
 * row. After a failure the window stays open with the input intact.
 */
#include "Form11.h"
#include "Oturum.h"

#include "Form3.h"
#include "Kutular.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "account/cekirdek/CariIslem.h"
#include "cekirdek/Bicim.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kUyari = QStringLiteral("UYARI");
const QString kBasarili = QStringLiteral("BAŞARILI");
// These two words are the modes, compared exactly with the text of islemnelbl. Code that switches
// the mode must write the same spelling, with a plain U in GUNCELLEME.
const QString kKayit = QStringLiteral("KAYIT");
const QString kGuncelleme = QStringLiteral("GUNCELLEME");

// Yellow behind the box while it has the focus, so the user sees where the
// typing goes.
class SariOdak : public QObject {
  public:
    // The box is the parent, so the filter is deleted with it and callers need not keep the
    // pointer. The normal colour is read once, here, before any focus change can turn it yellow.
    explicit SariOdak(QWidget *kutu) : QObject(kutu), ozgun_(kutu->palette().color(QPalette::Base)) {
        kutu->installEventFilter(this);
    }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        auto *w = qobject_cast<QWidget *>(nesne);
        if (w && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, olay->type() == QEvent::FocusIn ? QColor(255, 255, 0) : ozgun_);
            w->setPalette(p);
        }
        // False passes the event on; returning true would keep the box from handling its own focus
        // change.
        return false;
    }

  private:
    QColor ozgun_;
};

} // namespace

Form11::Form11() {
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("ÜYE TAHSİLAT FORMU"));
    KapanirkenHareketYaz(true);

    auto *baslik = Yap(new QLabel(QStringLiteral("TAHSİLAT BİLGİLERİ")), "Label1");
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() * 1.2);
    baslik->setFont(kalin);

    tahsilat_turu = Yap(new QComboBox, "tahsilat_turu");
    QStringList turler;
    // Only the names go into the list. Saving turns the chosen name back into a payment type with
    // OdemeTuruBul, so a name must be one it can find.
    for (const CariIslem::OdemeTuru &t : CariIslem::OdemeTurleri())
        turler << t.ad;
    SecimleriDoldur(tahsilat_turu, turler, false);
    tutar = Yap(new QLineEdit(QStringLiteral("0,00")), "tutar");
    tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TutarKutusuKur(tutar);
    OdaktaTumunuSec(tutar);
    aciklama = Yap(new QPlainTextEdit, "aciklama");
    aciklama->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab would otherwise be typed into the text and the tab order set below would stop here.
    aciklama->setTabChangesFocus(true);
    aciklama->setFixedHeight(90);
    new SariOdak(tutar);
    new SariOdak(aciklama);
    tarih = Yap(new QDateEdit, "tarih");
    tarih->setCalendarPopup(true);
    tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    islemiyapanlbl = Yap(new QLabel(QStringLiteral("İŞLEMİ YAPAN")), "islemiyapanlbl");
    QFont yapan = font();
    yapan.setBold(true);
    islemiyapanlbl->setFont(yapan);
    // Never shown to the user: it carries the mode for Kaydet. Left untouched, the form adds a new
    // payment.
    islemnelbl = Yap(new QLabel(kKayit), "islemnelbl");
    islemnelbl->hide();
    Button1 = Yap(new QPushButton(QStringLiteral("&ONAYLA -F2-")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("&VAZGEÇ -ESC-")), "Button2");
    Button2->setAutoDefault(false);

    auto *g = new QGridLayout;
    g->setVerticalSpacing(6);
    const QList<QPair<QString, QWidget *>> satirlar{{QStringLiteral("TAHSİLAT TÜRÜ"), tahsilat_turu},
                                                    {QStringLiteral("TUTAR"), tutar},
                                                    {QStringLiteral("AÇIKLAMA"), aciklama},
                                                    {QStringLiteral("İŞLEM TARİHİ"), tarih},
                                                    {QStringLiteral("İŞLEMİ YAPAN"), islemiyapanlbl}};
    for (int i = 0; i < satirlar.size(); ++i) {
        // Index 2 is the tall description box, whose caption sits at its top edge. Moving that row
        // in the list means changing this number too.
        g->addWidget(new QLabel(satirlar[i].first, this), i, 0, i == 2 ? Qt::AlignTop : Qt::Alignment());
        g->addWidget(satirlar[i].second, i, 1);
    }
    g->setColumnStretch(1, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    auto *d = new QVBoxLayout(this);
    d->addWidget(baslik);
    d->addLayout(g);
    d->addStretch();
    d->addLayout(dugmeler);

    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(tahsilat_turu, tutar);
    setTabOrder(tutar, aciklama);
    setTabOrder(aciklama, tarih);
    setTabOrder(tarih, Button1);
    setTabOrder(Button1, Button2);

    VarsayilanDugme(Button1);
    IptalDugmesi(Button2);
    // Enter in the description box starts a new line instead of pressing the default button, so F2
    // is bound to Button1 as well.
    TusBagla(Qt::Key_F2, Button1);
    connect(Button1, &QPushButton::clicked, this, &Form11::Kaydet);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);

    // Load: today, and the signed-in user as the performer.
    tarih->setDate(Bicim::BugununTarihi());
    islemiyapanlbl->setText(Oturum::Kullanici());
    resize(460, 330);
}

// Kind, description, amount: the first one missing is named and gets the focus.
bool Form11::Denetle() {
    // The result is false every time, so a check can show its message, move the focus and fail in
    // one return statement.
    auto eksik = [](const QString &mesaj, QWidget *kutu) {
        Servis::Mesaj(mesaj, kUyari, Servis::Simge::Bilgi);
        kutu->setFocus();
        return false;
    };
    if (tahsilat_turu->currentIndex() < 0)
        return eksik(QStringLiteral("TAHSİLAT TÜRÜNÜ SEÇİNİZ."), tahsilat_turu);
    if (aciklama->toPlainText().isEmpty())
        return eksik(QStringLiteral("AÇIKLAMA YAZINIZ."), aciklama);
    // A lone comma, or pasted text, is no amount: refused like an empty box.
    if (CariIslem::SaklananTutar(tutar->text(), 1).isEmpty())
        return eksik(QStringLiteral("TUTAR YAZINIZ."), tutar);
    return true;
}

void Form11::Kaydet() {
    const QString kip = islemnelbl->text();
    // Without this test an unknown mode would fall into the else branch below and be treated as a
    // correction.
    if (kip != kKayit && kip != kGuncelleme)
        return;
    if (!Denetle())
        return;
    if (kip == kKayit) {
        // Answering no closes the form without a message, while an error leaves it open so the
        // user can try again.
        switch (TahsilatYap()) {
        case Sonuc::Yazildi:
            Servis::Mesaj(QStringLiteral("İŞLEM BAŞARILI."), kBasarili, Servis::Simge::Bilgi);
            close();
            break;
        case Sonuc::Vazgecildi:
            close();
            break;
        case Sonuc::Hata:
            break;
        }
    } else if (Tahsilat_Duzenle()) {
        Servis::Mesaj(QStringLiteral("GÜNCELLEME BAŞARILI."), kBasarili, Servis::Simge::Bilgi);
        close();
    }
}

Form11::Sonuc Form11::TahsilatYap() {
    // Asked before anything is looked up or written, so a refusal has nothing to undo.
    if (!Servis::Soru(QStringLiteral("TAHSİLAT İŞLEMİNİ ONAYLIYOR MUSUNUZ?"), QString(), Servis::Simge::Soru))
        return Sonuc::Vazgecildi;
    const std::optional<CariIslem::OdemeTuru> tur = CariIslem::OdemeTuruBul(tahsilat_turu->currentText());
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    if (!tur || !kart)
        return Sonuc::Hata;
    // The member is read from the card at this moment, not when the form was opened.
    const CariIslem::Uye uye{kart->access_kodu->text(), kart->uye_kodu->text(), kart->uye_adi->text()};
    // Two things can fail: Veri itself, or a call that runs but reports nothing written. Both
    // become Hata, and starting from false covers the case where no result arrives.
    bool yazildi = false;
    if (!Servis::Veri([&] {
            yazildi = CariIslem::TahsilatEkle(uye, {*tur, aciklama->toPlainText(), tutar->text()},
                                              islemiyapanlbl->text(), tarih->date());
        }))
        return Sonuc::Hata;
    return yazildi ? Sonuc::Yazildi : Sonuc::Hata;
}

bool Form11::Tahsilat_Duzenle() {
    const std::optional<CariIslem::OdemeTuru> tur = CariIslem::OdemeTuruBul(tahsilat_turu->currentText());
    const Form3 *kart = Pencereler::VarsaPencere<Form3>();
    // A closed card gives -1 just like a missing selection, so the test below also guarantees that
    // kart can be used for the key.
    const int satir = kart ? kart->SeciliSatir() : -1;
    if (!tur || satir < 0)
        return false;
    const QString otokod = kart->ListView1->Etiket(satir).toString();
    int degisen = 0;
    // Guncellendi judges the count only if Veri succeeded. Unlike a new payment, a correction does
    // not pass on the performer, and it sends the box's hidden time of day with the date.
    return Servis::Veri([&] {
               degisen = CariIslem::TahsilatDuzenle(otokod, {*tur, aciklama->toPlainText(), tutar->text()},
                                                    QDateTime(tarih->date(), tarih->time()));
           }) &&
           Servis::Guncellendi(degisen);
}
