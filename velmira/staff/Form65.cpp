/*
 * Builds the entry form for one staff transaction and carries it from the typed fields to
 * PersonelHesabi, as a new record or as a change to an existing one. The text of Label3 chooses
 * the branch: GuncellemeyeAc sets it and keeps the record's key in duzenlenenKod_, and Kaydet
 * reads it back. Kaydet checks the fields first, then passes the amount text returned by
 * TutarMetni to PersoneleOdeme or islemGuncelle, and refreshes the staff card if there is one. The
 * transaction types reach Combo1 from Frame4 through the Yuklendi signal.
 */
#include "Form65.h"

#include "Form64.h"
#include "Kutular.h"
#include "Pencereler.h"
#include "Servis.h"
#include "TanimCercevesi.h"
#include "cekirdek/Bicim.h"
#include "staff/cekirdek/PersonelHesabi.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// GuncellemeyeAc writes this text into Label3 and Kaydet compares with it, so both must use this
// one constant. The constructor's "HANGİ İŞLEM" does not match it, which makes adding the default
// mode.
const QString kGuncelle = QStringLiteral("GUNCELLE");
const QString kUyari = QStringLiteral("UYARI");
} // namespace

// Leaves the form ready for an add, with today's date and the amount 0,00. An edit needs
// GuncellemeyeAc afterwards, which overwrites these start values.
Form65::Form65() {
    setObjectName(QStringLiteral("Form65"));
    setWindowTitle(QStringLiteral("Personel Ödeme Bilgilerini Giriniz"));
    KapanirkenHareketYaz(true);

    // ---- the entry panel ----
    Frame1 = Yap(new QFrame, "Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    // Makes Frame1 the parent, so the controls are shown, hidden and deleted with the panel. The
    // pointer comes back in its own type and can be assigned straight to the typed member.
    auto yap = [this](auto *w, const char *ad) {
        w->setObjectName(QLatin1String(ad));
        w->setParent(Frame1);
        return w;
    };
    Label16 = yap(new QLabel(QStringLiteral("PERSONEL ÖDEMELERİ")), "Label16");
    QFont kalin = Label16->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 2);
    Label16->setFont(kalin);
    Combo1 = yap(new QComboBox, "Combo1");
    Button4 = yap(new QPushButton(QStringLiteral("+")), "Button4");
    Button4->setToolTip(QStringLiteral("KENDİ İŞLEM TÜRLERİNİZİ EKLEYİN"));
    Button4->setFixedWidth(32);
    DTPicker1 = yap(new QDateTimeEdit, "DTPicker1");
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Text1 = yap(new QPlainTextEdit, "Text1");
    // Tab moves on to the amount instead of putting a tab character into the description.
    Text1->setTabChangesFocus(true);
    Text1->setMaximumHeight(80);
    Text2 = yap(new QLineEdit, "Text2");
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SayiFiltresiKur(Text2);
    Button1 = yap(new QPushButton(QStringLiteral("ONAYLA -F2-")), "Button1");
    Button2 = yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    // In a QDialog, Enter presses an auto-default button. With this off, Enter in the amount box
    // cannot trigger one of these three by that route.
    for (QPushButton *b : {Button1, Button2, Button4})
        b->setAutoDefault(false);

    auto *g = new QGridLayout(Frame1);
    g->addWidget(Label16, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("İŞLEM TÜRÜ"), Frame1), 1, 0, 1, 2);
    g->addWidget(Combo1, 2, 0);
    g->addWidget(Button4, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("İŞLEM TARİHİ"), Frame1), 3, 0, 1, 2);
    g->addWidget(DTPicker1, 4, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("AÇIKLAMA"), Frame1), 5, 0, 1, 2);
    g->addWidget(Text1, 6, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("TUTAR"), Frame1), 7, 0, 1, 2);
    g->addWidget(Text2, 8, 0, 1, 2);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button1);
    dugmeler->addWidget(Button2);
    g->addLayout(dugmeler, 9, 0, 1, 2);
    Frame1->setFixedWidth(290);

    // The mode label sits outside what the window shows.
    Label3 = Yap(new QLabel(QStringLiteral("HANGİ İŞLEM")), "Label3");
    Label3->hide();

    // ---- the type panel ----
    Frame4 = new TanimCercevesi({.tablo = TanimTablosu(QStringLiteral("personeldata.db"), QStringLiteral("ISLEMTURU"), QStringLiteral("islem_turleri")),
                                 .cerceveAdi = "Frame4",
                                 .listeAdi = "ListView1",
                                 .sutunBasligi = QStringLiteral("İŞLEM TÜRÜ"),
                                 .kutuAdi = "islemturutext",
                                 .etiketAdi = "Label5",
                                 .etiket = QStringLiteral("İşlem Türü Ekle"),
                                 .ekleAdi = "Button3",
                                 .silAdi = "Button8",
                                 .kapatAdi = "Button10",
                                 .ekleYazisi = QStringLiteral("Ekle"),
                                 .silYazisi = QStringLiteral("Sil"),
                                 .kapatYazisi = QStringLiteral("Kapat"),
                                 .ekleIpucu = QStringLiteral("KENDİ İŞLEM TÜRLERİNİZİ EKLEYİN"),
                                 .silIpucu = QStringLiteral("KENDİ İŞLEM TÜRLERİNİZİ SİLİN"),
                                 .kapatIpucu = QStringLiteral("KAPAT"),
                                 .bosAd = QStringLiteral("İŞLEM TÜRÜ BOŞ OLAMAZ"),
                                 .ekleSorusu = QStringLiteral("YENİ İŞLEM TÜRÜ EKLEMEK İSTİYOR MUSUNUZ?"),
                                 .silinecekYok = QStringLiteral("SİLİNECEK İŞLEM TÜRÜ YOK"),
                                 .kapatGizler = false},
                                this);
    Frame4->setFixedWidth(300);
    Frame4->hide();

    auto *d = new QHBoxLayout(this);
    d->addWidget(Frame1, 0, Qt::AlignTop);
    d->addWidget(Frame4);
    // Ties the window to the layout's size hint. A hidden widget takes no room in a layout, so the
    // window grows when Frame4 is shown and shrinks back when it is hidden, and the user cannot
    // resize it.
    d->setSizeConstraint(QLayout::SetFixedSize);

    IptalDugmesi(Button2);
    TusBagla(Qt::Key_F2, Button1);
    connect(Button1, &QPushButton::clicked, this, &Form65::Kaydet);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(Button4, &QPushButton::clicked, this, &Form65::TurPaneliniAc);
    // Frame4 is built with kapatGizler = false; hiding the panel is the job of this connection.
    connect(Frame4->KapatDugmesi, &QPushButton::clicked, this, &Form65::TurPaneliniKapat);
    // Has to be connected before the first islem_Turu_Yukle below: a signal sent without a
    // receiver is lost, and Combo1 would stay empty until the next load.
    connect(Frame4, &TanimCercevesi::Yuklendi, this,
            [this](const QStringList &adlar) { SecimleriDoldur(Combo1, adlar, false); });

    // Load.
    islem_Turu_Yukle();
    DTPicker1->setDateTime(QDateTime(Bicim::BugununTarihi(), QTime(0, 0)));
    // This start value is not empty, so it passes the empty check in Kaydet and goes on to
    // TutarMetni like a typed amount.
    Text2->setText(QStringLiteral("0,00"));
}

// The types are read again at each opening, which refills Combo1 as well. The focus is set last,
// when the panel is already visible.
void Form65::TurPaneliniAc() {
    Frame4->show();
    islem_Turu_Yukle();
    Frame4->Kutu->setFocus();
}

void Form65::TurPaneliniKapat() {
    Frame4->hide();
}

// Returns nothing to the caller: the names arrive through the Yuklendi connection made in the
// constructor.
void Form65::islem_Turu_Yukle() {
    Frame4->Yukle();
}

void Form65::islem_Turu_Ekle() {
    Frame4->Ekle();
}

void Form65::islem_Turu_Sil() {
    Frame4->Sil();
}

// Mode and key are set together because islemGuncelle finds its record by duzenlenenKod_ alone.
// Call this after construction, when the types are already loaded and the defaults can be
// overwritten.
void Form65::GuncellemeyeAc(const QString &otokod, const QString &tarihSaat, const QString &tur,
                            const QString &aciklama, const QString &tutar) {
    Label3->setText(kGuncelle);
    duzenlenenKod_ = otokod;
    const QDateTime an = Bicim::TarihOku(tarihSaat);
    if (an.isValid())
        DTPicker1->setDateTime(an);
    SecimYaz(Combo1, tur, true);
    Text1->setPlainText(aciklama);
    Text2->setText(tutar);
}

namespace {
// The amount is a parameter and is not read from Text2 here, so what gets stored is the text
// Kaydet has checked, not the raw input.
PersonelHesabi::Islem IslemOku(const Form65 *f, const QString &tutar) {
    return {f->Combo1->currentText(), f->Text1->toPlainText(), tutar};
}

// Without a card there is nothing to refresh and the save still counts: an update works from
// duzenlenenKod_ and does not need the card.
void KartiYenile() {
    if (Form64 *kart = Pencereler::VarsaPencere<Form64>())
        kart->KartiYukle();
}
} // namespace

// The staff key and name are read from the card's labels at the moment of saving, so the card must
// still exist; without it the method returns false before any write. Ekle gets only the date,
// whereas islemGuncelle passes the date with its time.
bool Form65::PersoneleOdeme(const QString &tutar) {
    Form64 *kart = Pencereler::VarsaPencere<Form64>();
    if (!kart)
        return false;
    return Servis::Veri([&] {
        PersonelHesabi::Ekle(kart->Label1->text(), kart->Label4->text(), DTPicker1->date(), IslemOku(this, tutar));
    });
}

// Succeeds only if the data call worked and Guncellendi accepts the number of changed rows. The
// order around && matters: degisen is filled inside the first call, and when that call fails
// Guncellendi is not reached with the initial 0.
bool Form65::islemGuncelle(const QString &tutar) {
    int degisen = 0;
    return Servis::Veri([&] {
               degisen = PersonelHesabi::Guncelle(duzenlenenKod_, DTPicker1->dateTime(), IslemOku(this, tutar));
           }) &&
           Servis::Guncellendi(degisen);
}

// The checks follow the order of the fields. Each failure puts the focus into the box concerned
// and returns before anything is asked or written.
void Form65::Kaydet() {
    if (Combo1->currentText().isEmpty()) {
        Servis::Mesaj(QStringLiteral("İŞLEM TÜRÜ SEÇİNİZ."), kUyari, Servis::Simge::Dur);
        Combo1->setFocus();
        return;
    }
    // An empty box gets its own message: "" stops here, while "," passes this test and is left to
    // TutarMetni.
    if (Text2->text().isEmpty()) {
        Servis::Mesaj(QStringLiteral("TUTARI GİRİNİZ."), kUyari, Servis::Simge::Dur);
        Text2->setFocus();
        return;
    }
    // A pasted text or a lone comma is no amount: nothing is stored.
    const std::optional<QString> tutar = PersonelHesabi::TutarMetni(Text2->text());
    if (!tutar) {
        Servis::Mesaj(QStringLiteral("TUTAR GEÇERLİ BİR SAYI OLMALIDIR."), kUyari, Servis::Simge::Dur);
        Text2->setFocus();
        return;
    }
    // An edit is saved without the question an add asks. Its return also keeps it from running on
    // into the insert below, which would store a second record.
    if (Label3->text() == kGuncelle) {
        if (!islemGuncelle(*tutar))
            return;
        KartiYenile();
        Servis::Mesaj(QStringLiteral("GÜNCELLEME BAŞARILI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
        return;
    }
    if (!Servis::Soru(QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?")))
        return;
    if (!PersoneleOdeme(*tutar))
        return;
    // Runs only after a successful insert, so the card's list is read again before the success
    // message appears.
    KartiYenile();
    Servis::Mesaj(QStringLiteral("İŞLEM BAŞARILI"), QStringLiteral("BAŞARILI"), Servis::Simge::Bilgi);
    close();
}
