/*
 * Shows one member's fields and photo for adding or editing and saves them. The text of ISLEM_TURU
 * picks the route in Kaydet: adding checks for a used code and a repeated name, inserts, and
 * clears the form for the next member, while editing updates the record selected in the member
 * list and closes. The save steps run their database work inside Servis::Veri and stop when it
 * returns false. A date box can carry a loaded text that could not be read as a date, so that
 * saving does not replace it.
 */
#include "Form2.h"
#include "Kutular.h"
#include "Oturum.h"
#include "Gecisler.h"

#include "Pencereler.h"
#include "Servis.h"
#include "TanimListesi.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/UyeResmi.h"
#include "cekirdek/Veritabani.h"
#include "members/cekirdek/UyeKaydi.h"
#include "members/webcam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include "ListView.h"
#include <QVBoxLayout>
#include <cmath>

namespace {
// Kaydet compares ISLEM_TURU with these texts exactly; Form1::MusteriDuzenle writes DUZENLE, and
// with any other text saving does nothing.
const QString kEkle = QStringLiteral("EKLE");
const QString kDuzenle = QStringLiteral("DUZENLE");
// Name of the property on a date box that holds the loaded text when it could not be read as a
// date.
const char *kKorunanTarih = "korunanTarih";

} // namespace

Form2::Form2() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("ÜYE İŞLEMLERİ"));
    KapanirkenHareketYaz(true);

    auto satirKutusu = [&](const char *ad, int uzunluk = 0) {
        auto *k = Yap(new QLineEdit, ad);
        if (uzunluk > 0) k->setMaxLength(uzunluk);
        return k;
    };
    auto tarihKutusu = [&](const char *ad) {
        auto *k = Yap(new QDateEdit, ad);
        k->setCalendarPopup(true);
        k->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // A new date drops the kept text, so the user's own choice wins in TarihMetni.
        connect(k, &QDateEdit::dateChanged, k, [k] { k->setProperty(kKorunanTarih, QVariant()); });
        return k;
    };

    Label1 = Yap(new QLabel(QStringLiteral("ÜYE BİLGİLERİNİ GİRİNİZ")), "Label1");
    ISLEM_TURU = Yap(new QLabel, "ISLEM_TURU");
    ISLEM_TURU->hide();

    // Fifteen digits stay below 2^53, so OtomatikKod can pass such a code through a double without
    // losing a digit.
    Text100 = satirKutusu("Text100", 15);
    SayiFiltresiKur(Text100);
    // The key filter lets one comma through for amounts; a code takes digits only,
    // typed or pasted.
    Text100->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text100));
    Text1 = satirKutusu("Text1");
    Text2 = satirKutusu("Text2", 11);
    Text3 = satirKutusu("Text3");
    Text4 = satirKutusu("Text4");
    Text5 = satirKutusu("Text5", 11);
    Text6 = satirKutusu("Text6");
    kayit_tarihi = tarihKutusu("kayit_tarihi");
    dogum_tarihi = tarihKutusu("dogum_tarihi");
    Combo1 = Yap(new QComboBox, "Combo1");
    Combo2 = Yap(new QComboBox, "Combo2");
    for (QComboBox *c : {Combo1, Combo2}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    Text7 = Yap(new QPlainTextEdit, "Text7");
    Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text7->setTabChangesFocus(true);
    Text7->setFixedHeight(64);

    Button1 = Yap(new QPushButton(QStringLiteral("KAYDET -F2-")), "Button1");
    Button2 = Yap(new QPushButton(QStringLiteral("VAZGEÇ -ESC-")), "Button2");
    Button3 = Yap(new QPushButton(QStringLiteral("Otomatik Kod -F1-")), "Button3");
    Button13 = Yap(new QPushButton(QStringLiteral("+")), "Button13");
    Button4 = Yap(new QPushButton(QStringLiteral("+")), "Button4");
    for (QPushButton *b : {Button13, Button4}) b->setFixedWidth(28);
    // In a dialog, Enter in a field would otherwise click an auto-default button.
    for (QPushButton *b : {Button1, Button2, Button3, Button13, Button4}) b->setAutoDefault(false);
    IptalDugmesi(Button2);

    uye_yasilbl = Yap(new QLabel(QStringLiteral("00")), "uye_yasilbl");
    Label13 = Yap(new QLabel(QStringLiteral("?")), "Label13");
    Label13->setCursor(Qt::WhatsThisCursor);
    Label13->setStyleSheet(QStringLiteral("color: #1f4e8c; font-weight: bold;"));
    uye_yasilbl->installEventFilter(this);
    Label13->installEventFilter(this);

    aicAlphaImage1 = Yap(new QToolButton, "aicAlphaImage1");
    aicAlphaImage1->setText(QStringLiteral("SMS"));
    aicAlphaImage1->setToolTip(
        QStringLiteral("CEP TELEFONUNA SMS GÖNDEREBİLMEK İÇİN GEREKLİ AYARLARI BURADAN YAPABİLİRSİNİZ."));
    aicAlphaImage2 = Yap(new QToolButton, "aicAlphaImage2");
    aicAlphaImage2->setText(QStringLiteral("@"));
    aicAlphaImage2->setToolTip(QStringLiteral("E-MAİL GÖNDEREBİLMEK İÇİN GEREKLİ AYARLARI BURADAN YAPABİLİRSİNİZ."));
    for (QToolButton *b : {aicAlphaImage1, aicAlphaImage2}) {
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(28, 24);
    }

    WebCam1 = new webcam(this);

    // Layout: a header band, the fields on the left, the photo on the right,
    // the two commands at the bottom.
    QFont bf = Label1->font();
    bf.setPointSize(bf.pointSize() + 4);
    bf.setBold(true);
    Label1->setFont(bf);
    Label1->setStyleSheet(QStringLiteral("color: white; background: #3a5a80; padding: 8px 12px;"));

    auto *alanlar = new QGridLayout;
    alanlar->setHorizontalSpacing(8);
    alanlar->setVerticalSpacing(6);
    // Shared by reference with ekle, which moves it on by one per call, so the order of the calls
    // below is the order of the rows.
    int satir = 0;
    auto etiket = [&](const QString &yazi) {
        auto *l = new QLabel(yazi, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto ekle = [&](const QString &yazi, QWidget *alan, QWidget *yan = nullptr) {
        alanlar->addWidget(etiket(yazi), satir, 0);
        if (yan) {
            auto *h = new QHBoxLayout;
            h->setSpacing(4);
            h->addWidget(alan, 1);
            h->addWidget(yan);
            alanlar->addLayout(h, satir, 1);
        } else {
            alanlar->addWidget(alan, satir, 1);
        }
        ++satir;
    };
    ekle(QStringLiteral("ÜYE KODU"), Text100, Button3);
    ekle(QStringLiteral("ADI SOYADI"), Text1);
    ekle(QStringLiteral("TC KİMLİK NO"), Text2);
    ekle(QStringLiteral("EV TELEFONU"), Text3);
    ekle(QStringLiteral("İŞ TELEFONU"), Text4);
    ekle(QStringLiteral("CEP TELEFONU"), Text5, aicAlphaImage1);
    ekle(QStringLiteral("E-POSTA ADRESİ"), Text6, aicAlphaImage2);
    ekle(QStringLiteral("KAYIT TARİHİ"), kayit_tarihi);
    {
        auto *yas = new QWidget(this);
        auto *h = new QHBoxLayout(yas);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(6);
        h->addWidget(Label13);
        h->addSpacing(8);
        h->addWidget(new QLabel(QStringLiteral("Yaş:"), yas));
        h->addWidget(uye_yasilbl);
        ekle(QStringLiteral("DOĞUM TARİHİ"), dogum_tarihi, yas);
    }
    ekle(QStringLiteral("GRUP"), Combo1, Button13);
    ekle(QStringLiteral("MESLEK"), Combo2, Button4);
    // Added without ekle, whose labels are centred vertically; this one must sit at the top of the
    // tall address box.
    alanlar->addWidget(etiket(QStringLiteral("ADRESİ")), satir, 0, Qt::AlignRight | Qt::AlignTop);
    alanlar->addWidget(Text7, satir, 1);
    alanlar->setColumnMinimumWidth(1, 300);

    auto *orta = new QHBoxLayout;
    orta->setContentsMargins(12, 10, 12, 4);
    orta->setSpacing(16);
    orta->addLayout(alanlar, 1);
    auto *fotoKutusu = new QVBoxLayout;
    fotoKutusu->addWidget(WebCam1);
    fotoKutusu->addStretch();
    orta->addLayout(fotoKutusu);

    auto *cizgi = new QFrame(this);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    auto *alt = new QHBoxLayout;
    alt->setContentsMargins(12, 4, 12, 10);
    alt->addStretch();
    Button1->setMinimumWidth(130);
    Button2->setMinimumWidth(130);
    alt->addWidget(Button1);
    alt->addWidget(Button2);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(Label1);
    duzen->addLayout(orta);
    duzen->addWidget(cizgi);
    duzen->addLayout(alt);

    // Focus order of the fields.
    QWidget *sira[] = {Text100, Text1, Text2, Text3, Text4, Text5, Text6, kayit_tarihi, dogum_tarihi,
                       Combo1, Combo2, Text7};
    // Chains each field after the one before it, so the array's order is the Tab order.
    for (size_t i = 1; i < std::size(sira); ++i) setTabOrder(sira[i - 1], sira[i]);

    connect(Button1, &QPushButton::clicked, this, &Form2::Kaydet);
    TusBagla(Qt::Key_F1, [this] {
        // isHidden reflects the explicit hide done for editing, so F1 cannot replace an existing
        // member's code there.
        if (!Button3->isHidden())
            OtomatikKod();
    });
    TusBagla(Qt::Key_F2, [this] { Kaydet(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(Button3, &QPushButton::clicked, this, &Form2::OtomatikKod);
    connect(Button13, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form12>()); });
    connect(Button4, &QPushButton::clicked, this, [] { Servis::ModalGoster(Pencereler::Pencere<Form13>()); });
    connect(aicAlphaImage1, &QToolButton::clicked, this, [] { Gecis().SmsAyarlari(); });
    connect(aicAlphaImage2, &QToolButton::clicked, this, [] { Gecis().EpostaAyarlari(); });
    // Connected before the dates are set below, so setting the birth date already runs YasHesapla;
    // the 00 written afterwards is what a new form shows.
    connect(dogum_tarihi, &QDateEdit::dateChanged, this, &Form2::YasHesapla);

    // Load.
    GrupYukle();
    MeslekYukle();
    // The group and profession lists edited while this window is open show at once.
    connect(TanimDegisiklikleri::Al(), &TanimDegisiklikleri::degisti, this, [this](const QString &tablo) {
        if (tablo == QLatin1String("GRUPLAR"))
            GrupYukle();
        else if (tablo == QLatin1String("MESLEKLER"))
            MeslekYukle();
    });
    kayit_tarihi->setDate(Bicim::BugununTarihi());
    dogum_tarihi->setDate(Bicim::BugununTarihi());
    uye_yasilbl->setText(QStringLiteral("00"));
    Text100->setFocus();
}

bool Form2::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::MouseButtonRelease) {
        if (nesne == uye_yasilbl) YasHesapla();
        else if (nesne == Label13)
            Servis::Mesaj(QStringLiteral("DOĞUM GÜNÜ GELEN ÜYELER OTOMATİK OLARAK LİSTELENİR VE HATIRLATILIR."),
                          QStringLiteral("BİLGİ"), Servis::Simge::Bilgi);
    }
    return Pencere::eventFilter(nesne, olay);
}

void Form2::Uyar(const QString &metin, QWidget *odak, const QString &baslik) {
    Servis::Mesaj(metin, baslik, Servis::Simge::Bilgi);
    odak->setFocus();
}

// Runs before both save routes and stops at the first failing field, so one message appears at a
// time.
bool Form2::AlanlarGecerli() {
    const QString kod = Text100->text();
    if (kod.isEmpty()) {
        Uyar(QStringLiteral("ÜYE KODU GİRMEK ZORUNLUDUR."), Text100);
        return false;
    }
    // The code names the photo file, so nothing but 1 to 15 digits is taken.
    if (!UyeResmi::KodGecerli(kod)) {
        Uyar(QStringLiteral("ÜYE KODU SADECE RAKAMLARDAN OLUŞABİLİR."), Text100);
        return false;
    }
    // Compares the count of zeros with the length: 000 has 3 of 3 and is refused, 100 has 2 of 3
    // and passes. An empty code would match too, but was turned away above.
    if (kod.count(QLatin1Char('0')) == kod.size()) {
        Uyar(QStringLiteral("ÜYE KODU SIFIR OLAMAZ."), Text100);
        return false;
    }
    if (Text1->text().isEmpty()) {
        Uyar(QStringLiteral("ÜYE ADI SOYADI GİRMEK ZORUNLUDUR."), Text1);
        return false;
    }
    return true;
}

// Runs from Button1 and F2. The edit route leaves early, as the duplicate checks further down are
// meant for a new member and would meet the member's own record.
void Form2::Kaydet() {
    const QString mod = ISLEM_TURU->text();
    if (mod != kEkle && mod != kDuzenle) return;
    if (!AlanlarGecerli()) return;
    if (mod == kDuzenle) {
        BilgiDuzenle();
        return;
    }
    const int kodVar = KodVArmi(Text100->text());
    if (kodVar < 0) return;
    if (kodVar == 1) {
        Uyar(QStringLiteral("BELİRLEDİĞİNİZ KOD KULLANIMDADIR."), Text100, {});
        return;
    }
    const int kisiVar = AYNIKISIVARMI(Text1->text());
    if (kisiVar < 0) return;
    if (kisiVar == 1) {
        Uyar(QStringLiteral("BU ÜYE ZATEN KAYITLIDIR. HESAP KARIŞIKLIĞI YAŞAMAMANIZ İÇİN KAYIT YAPILMADI."), Text1,
             {});
        return;
    }
    // Declined or failed: nothing is written and the typed data stays for a retry.
    if (!MusteriKaydet()) return;
    // The record is in the database by now, so the list is refreshed even if saving the photo then
    // fails.
    Gecis().UyeListesiniYenile();
    if (!ResmiKaydet()) return;
    // Cleared only after ResmiKaydet, which builds the photo's path from Text100.
    for (QLineEdit *k : {Text100, Text1, Text2, Text3, Text4, Text5, Text6}) k->clear();
    Text7->clear();
    // Group, profession and dates carry over to the next member; the photo
    // does not, so no one is saved with the previous person's picture.
    WebCam1->ResmiSil();
    Text100->setFocus();
}

// Returns 1 for a code in use, 0 for a free one and -1 when the query failed, so that Kaydet does
// not take a failure for a free code.
int Form2::KodVArmi(const QString &kod) {
    bool var = false;
    if (!Servis::Veri([&] { var = UyeKaydi::KodVarmi(kod); }))
        return -1;
    return var ? 1 : 0;
}

// Gives the same three results as KodVArmi, for the name.
int Form2::AYNIKISIVARMI(const QString &ad) {
    bool var = false;
    if (!Servis::Veri([&] { var = UyeKaydi::AyniKisiVarmi(ad); }))
        return -1;
    return var ? 1 : 0;
}

// The kept text, if the box still has one, goes ahead of the shown date, so saving an untouched
// box writes back exactly what was loaded.
QString Form2::TarihMetni(QDateEdit *kutu) {
    const QVariant korunan = kutu->property(kKorunanTarih);
    return korunan.isValid() ? korunan.toString() : Bicim::Tarih(kutu->date());
}

// The values are matched to the struct's fields by position, and all of them are texts, so a
// swapped pair would still compile and land in the wrong field.
UyeKaydi::Bilgiler Form2::Bilgiler() const {
    return {Text1->text(),           Text2->text(),           Text3->text(),
            Text4->text(),           Text5->text(),           Text6->text(),
            TarihMetni(kayit_tarihi), TarihMetni(dogum_tarihi), Combo1->currentText(),
            Combo2->currentText(),   Text7->toPlainText()};
}

// Shows today for a text that TarihOku cannot read and keeps that text in the property, from where
// TarihMetni returns it. The property is set last because setDate can fire dateChanged, whose
// handler clears it.
void Form2::TarihYaz(QDateEdit *kutu, const QString &metin) {
    const QDateTime t = Bicim::TarihOku(metin);
    kutu->setDate(t.isValid() ? t.date() : Bicim::BugununTarihi());
    kutu->setProperty(kKorunanTarih, t.isValid() ? QVariant() : QVariant(metin));
}

bool Form2::MusteriKaydet() {
    if (!Servis::Soru(QStringLiteral("İŞLEMİ ONAYLIYOR MUSUNUZ?"))) return false;
    const UyeKaydi::Bilgiler b = Bilgiler();
    return Servis::Veri([&] { UyeKaydi::Ekle(Text100->text(), b); });
}

// Text100 must still hold the code that passed AlanlarGecerli, as the path comes from it. The
// folder is prepared before the photo is written into it.
bool Form2::ResmiKaydet() {
    const QString yol = webcam::UyeResimYolu(Text100->text());
    return Servis::Veri([&] {
        webcam::ResimKlasoruHazirla();
        WebCam1->ResmiKaydet(yol);
    });
}

// Finds the record by the key stored with the list's selected row, not by Text100, so the
// selection must still be the member that was loaded. With no list or no selection it returns
// without a message.
void Form2::BilgiDuzenle() {
    const ListView *liste = Oturum::UyeListesi();
    const int secili = liste ? liste->SeciliSatir() : -1;
    if (secili < 0) return;
    const QString kodu = liste->Etiket(secili).toString();
    int degisen = 0;
    const UyeKaydi::Bilgiler b = Bilgiler();
    // Two outcomes are told apart: yazildi is false when the database work failed, while degisen
    // is 0 when it ran but changed no record.
    const bool yazildi = Servis::Veri([&] { degisen = UyeKaydi::Guncelle(kodu, b); });
    if (!yazildi) return;
    // The member was deleted meanwhile (from another workstation): nothing was
    // saved, and its photo is not written either.
    if (degisen == 0) {
        Servis::Mesaj(QStringLiteral("ÜYE BULUNAMADI. BİLGİLER KAYDEDİLMEDİ."), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return;
    }
    Gecis().UyeListesiniYenile();
    if (!ResmiKaydet()) return;
    Servis::Mesaj(QStringLiteral("ÜYE BİLGİLERİ GÜNCELLENDİ."), QStringLiteral("GÜNCELLENDİ"), Servis::Simge::Bilgi);
    close();
}

// Proposes the largest code plus one: 41 gives 42, and an empty result gives 1. The number is not
// reserved; Kaydet checks it again when saving.
void Form2::OtomatikKod() {
    QString maksimum;
    if (!Servis::Veri([&] { maksimum = UyeKaydi::EnBuyukKod(); }))
        return;
    if (maksimum.isEmpty()) Text100->setText(QStringLiteral("1"));
    else Text100->setText(QString::number(qint64(std::floor(maksimum.toDouble())) + 1));
    Text1->setFocus();
}

// Divides the days since birth by a mean year of 365.25 days and rounds down: 7305 days give
// exactly 20, 7304 give 19. Counting by days can turn the age over a day away from the birthday:
// 365 days give 0, 366 give 1.
void Form2::YasHesapla() {
    const qint64 gun = dogum_tarihi->date().daysTo(Bicim::BugununTarihi());
    uye_yasilbl->setText(QString::number(qint64(std::floor(double(gun) / 365.25))));
}

// Refills a combo from its definition list. The text it held stays: the
// definition lists refresh the open window after each change, and the next
// save must not write an empty group or profession over the member's own.
static void DefterYukle(QComboBox *kutu, const TanimTablosu &tablo) {
    // Read before clear, which also empties the edit text.
    const QString metin = kutu->currentText();
    kutu->clear();
    Servis::Veri([&] {
        tablo.Gez(TanimTablosu::Sira::Ad, [&](const Satir &s) { kutu->addItem(s[tablo.AdSutunu()]); });
    });
    // Filling an empty combo selects its first item, so that selection is removed before the old
    // text goes back. This runs after a failed query too, so the text survives even when the list
    // stays empty.
    kutu->setCurrentIndex(-1);
    kutu->setEditText(metin);
}

void Form2::GrupYukle() {
    DefterYukle(Combo1, UyeKaydi::Gruplar());
}

void Form2::MeslekYukle() {
    DefterYukle(Combo2, UyeKaydi::Meslekler());
}
