/*
 * Manages the users, their permissions and the super-administrator password. The constructor
 * builds the user list and three hidden panels over it, opens the connection of VeriBaglanti1 and
 * fills the list. Adding and updating run the same way: check the form, check the name, compare
 * the passwords, queue the columns with BekleyenAlanlar, save, reload the list. An update writes
 * to the user whose key HangiKullanici left in yuklenenKod_, so GuncellemeyiAc has to run before
 * Guncelle. Deletions, name checks and the super-administrator password go through Kullanicilar
 * instead of the component.
 */
#include "SuperAdminAyar.h"

#include "Araclar.h"
#include "Hareket.h"
#include "Kutular.h"
#include "Servis.h"
#include "VeriBaglanti.h"
#include "Yetkiler.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/Kullanicilar.h"
#include "cekirdek/Parola.h"
#include "cekirdek/Veritabani.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kParola = QStringLiteral("parola.db");
const QString kUyari = QStringLiteral("UYARI");
// The list shows the same mask for every user: neither the password nor its
// length is on the screen.
const QString kMaske = QStringLiteral("******");

// Returns the same pointer with its own type, so that a control is created, named and stored in
// one expression.
template <class T> T *adla(T *w, const char *ad) {
    w->setObjectName(QLatin1String(ad));
    return w;
}

// The focus moves only after the message box has closed; without a box to point at, it is left
// alone.
void dur(const QString &metin, QLineEdit *odak = nullptr) {
    Servis::Mesaj(metin, kUyari, Servis::Simge::Dur);
    if (odak) odak->setFocus();
}
} // namespace

SuperAdminAyar::SuperAdminAyar() {
    setObjectName(QStringLiteral("SuperAdminAyar"));
    setWindowTitle(QStringLiteral("SÜPER ADMİN İŞLEMLERİ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(940, 600);
    // The text boxes turn yellow while they hold the focus.
    setStyleSheet(QStringLiteral("QLineEdit:focus { background-color: #ffff80; }"));

    ListView1 = adla(new QTreeWidget(this), "ListView1");
    ListView1->setColumnCount(3);
    // The third column has no title because it carries kullanici_kodu, the key that deleting and
    // editing read back from the selected row.
    ListView1->setHeaderLabels({QStringLiteral("KULLANICI ADI"), QStringLiteral("KULLANICI ŞİFRESİ"), QString()});
    ListView1->setRootIsDecorated(false);
    // A stretched last section would widen the key column, which DetayliAra sets to zero width.
    ListView1->header()->setStretchLastSection(false);
    ListView1->setGeometry(0, 0, 940, 530);

    Picture1 = adla(new QWidget(this), "Picture1");
    Picture1->setGeometry(0, 530, 940, 70);
    Button1 = adla(new QPushButton(QStringLiteral("KULLANICI  &EKLE"), Picture1), "Button1");
    Button4 = adla(new QPushButton(QStringLiteral("&KULLANICI  GÜNCELLE"), Picture1), "Button4");
    Button3 = adla(new QPushButton(QStringLiteral("KULLANICI  &SİL"), Picture1), "Button3");
    Button5 = adla(new QPushButton(QStringLiteral("SÜPER &ADMİN ŞİFRESİ"), Picture1), "Button5");
    Button2 = adla(new QPushButton(QStringLiteral("&GÜVENLİ ÇIKIŞ"), Picture1), "Button2");
    auto *bar = new QHBoxLayout(Picture1);
    for (QPushButton *b : {Button1, Button4, Button3, Button5, Button2}) bar->addWidget(b);

    // Entry panel.
    Frame1 = adla(new QFrame(this), "Frame1");
    Frame1->setFrameShape(QFrame::Panel);
    Frame1->setAutoFillBackground(true);
    // The panels lie over the list, not beside it: this one and Frame3 share the upper part,
    // Frame2 starts below them at y 340 and ends at 520, above the button bar at 530.
    Frame1->setGeometry(10, 10, 300, 320);
    Label5 = adla(new QLabel(QStringLiteral("Kullanıcı Belirleyin"), Frame1), "Label5");
    Label1 = adla(new QLabel(QStringLiteral("KULLANICI ADI"), Frame1), "Label1");
    xpText1 = adla(new QLineEdit(Frame1), "xpText1");
    Label3 = adla(new QLabel(QStringLiteral("KULLANICI ŞİFRESİ"), Frame1), "Label3");
    xpText2 = adla(new QLineEdit(Frame1), "xpText2");
    Label4 = adla(new QLabel(QStringLiteral("KULLANICI ŞİFRESİ TEKRAR"), Frame1), "Label4");
    xpText3 = adla(new QLineEdit(Frame1), "xpText3");
    Button7 = adla(new QPushButton(QStringLiteral("&Ekle"), Frame1), "Button7");
    Button8 = adla(new QPushButton(QStringLiteral("GÜNCELLE"), Frame1), "Button8");
    Button6 = adla(new QPushButton(QStringLiteral("&Kapat"), Frame1), "Button6");
    auto *giris = new QVBoxLayout(Frame1);
    for (QWidget *w : std::initializer_list<QWidget *>{Label5, Label1, xpText1, Label3, xpText2, Label4, xpText3})
        giris->addWidget(w);
    auto *girisDugmeleri = new QHBoxLayout;
    girisDugmeleri->addWidget(Button7);
    girisDugmeleri->addWidget(Button8);
    girisDugmeleri->addWidget(Button6);
    giris->addLayout(girisDugmeleri);
    giris->addStretch();

    // Permissions panel: three columns of tick boxes.
    Frame3 = adla(new QFrame(this), "Frame3");
    Frame3->setFrameShape(QFrame::Panel);
    Frame3->setAutoFillBackground(true);
    Frame3->setGeometry(320, 10, 610, 320);
    Label2 = adla(new QLabel(QStringLiteral("Kullanıcı Yetkilerini Belirleyin"), Frame3), "Label2");
    auto *yetki = new QGridLayout(Frame3);
    yetki->addWidget(Label2, 0, 0, 1, 3);
    // Check is filled in the order of YetkiBayraklari, so Check[b] belongs to flag b.
    // HangiKullanici and BekleyenAlanlar rely on that shared index.
    const auto &bayraklar = YetkiBayraklari();
    for (int i = 0; i < bayraklar.size(); ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(bayraklar[i].baslik), Frame3);
        c->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        Check.append(c);
        // kolon counts from 1 and the grid from 0, so kolon 1 goes to grid column 0. The row is
        // taken as it is, and row 0 already holds the heading.
        yetki->addWidget(c, bayraklar[i].satir, bayraklar[i].kolon - 1);
    }

    // Password panel.
    Frame2 = adla(new QFrame(this), "Frame2");
    Frame2->setFrameShape(QFrame::Panel);
    Frame2->setAutoFillBackground(true);
    Frame2->setGeometry(10, 340, 920, 180);
    Label6 = adla(new QLabel(QStringLiteral("AKTİF ŞİFRE"), Frame2), "Label6");
    xpText4 = adla(new QLineEdit(Frame2), "xpText4");
    Label7 = adla(new QLabel(QStringLiteral("AKTİF ŞİFRE, ŞU ANDA KULLANDIĞINIZ SÜPER ADMİN ŞİFRESİDİR."), Frame2),
                  "Label7");
    Label8 = adla(new QLabel(QStringLiteral("YENİ ŞİFRE"), Frame2), "Label8");
    xpText5 = adla(new QLineEdit(Frame2), "xpText5");
    Label9 = adla(new QLabel(QStringLiteral("YENİ ŞİFRE TEKRAR"), Frame2), "Label9");
    xpText6 = adla(new QLineEdit(Frame2), "xpText6");
    Button9 = adla(new QPushButton(QStringLiteral("&Onayla"), Frame2), "Button9");
    Button10 = adla(new QPushButton(QStringLiteral("Ka&pat"), Frame2), "Button10");
    auto *sifre = new QGridLayout(Frame2);
    sifre->addWidget(Label6, 0, 0);
    sifre->addWidget(xpText4, 0, 1);
    sifre->addWidget(Label7, 0, 2, 1, 2);
    sifre->addWidget(Label8, 1, 0);
    sifre->addWidget(xpText5, 1, 1);
    sifre->addWidget(Label9, 2, 0);
    sifre->addWidget(xpText6, 2, 1);
    sifre->addWidget(Button9, 3, 1);
    sifre->addWidget(Button10, 3, 2);

    for (QLineEdit *k : {xpText2, xpText3, xpText4, xpText5, xpText6}) {
        SifreKutusu(k);
        SayiFiltresiKur(k);
    }
    xpText2->setAlignment(Qt::AlignCenter);
    xpText3->setAlignment(Qt::AlignCenter);
    // The stored form keeps every digit only up to 15 of them.
    xpText5->setMaxLength(15);
    xpText6->setMaxLength(15);

    // findChildren also reaches the buttons inside the panels, so it has to run after all of them
    // exist.
    for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);
    VarsayilanDugme(Button5);
    IptalDugmesi(Button2);
    for (QFrame *f : {Frame1, Frame3, Frame2}) {
        // Raised so that an opened panel covers the list it overlaps.
        f->raise();
        f->hide();
    }

    VeriBaglanti1 = adla(new VeriBaglanti(this), "VeriBaglanti1");
    // The file and its password are set before VeriTabaninaBaglan is called at the end of the
    // constructor.
    VeriBaglanti1->setDosyaAdi(kParola);
    VeriBaglanti1->setSifre(Ayarlar::VeritabaniSifresi());
    VeriBaglanti1->lower();
    VeriBaglanti1->hide();

    // Opens the form for adding: Button7 is offered instead of Button8, and the boxes are emptied
    // of a user loaded earlier. A key left in yuklenenKod_ does not matter here, since adding does
    // not use it.
    connect(Button1, &QPushButton::clicked, this, [this] {
        Frame1->show();
        Frame3->show();
        Button7->show();
        Button8->hide();
        xpText1->setFocus();
        FormBilgileriniTemizle();
    });
    connect(Button4, &QPushButton::clicked, this, &SuperAdminAyar::GuncellemeyiAc);
    // The clicked item is not passed on; GuncellemeyiAc works with the list's current row, as it
    // does for Button4.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &SuperAdminAyar::GuncellemeyiAc);
    connect(Button3, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem *secili = ListView1->currentItem();
        if (ListView1->topLevelItemCount() == 0 || !secili) {
            Servis::Mesaj(QStringLiteral("SİLİNECEK KULLANICI YOK."), QStringLiteral("KULLANICI YOK"),
                          Servis::Simge::Bilgi);
            return;
        }
        if (!Servis::Soru(secili->text(0) + QStringLiteral(" SİLİNSİN Mİ?"))) return;
        // The key is copied out because DetayliAra clears the list and with it the item.
        const QString kod = secili->text(2);
        // A failed deletion has been reported by Veri; the panel and the list then stay as they
        // were.
        if (!Servis::Veri([&] { Kullanicilar::Sil(kod); })) return;
        Frame1->hide();
        DetayliAra();
    });
    connect(Button5, &QPushButton::clicked, this, [this] {
        Frame2->show();
        xpText4->setFocus();
    });
    connect(Button2, &QPushButton::clicked, this, [] {
        // The message waits for the user, so it can be read before the program ends.
        Servis::Mesaj(QStringLiteral("PROGRAMI YENİDEN BAŞLATIN"), QStringLiteral("BİLGİ"), Servis::Simge::Bilgi);
        ProgramiSonlandir();
    });
    connect(Button6, &QPushButton::clicked, this, [this] {
        Frame1->hide();
        Frame3->hide();
    });
    connect(Button7, &QPushButton::clicked, this, &SuperAdminAyar::Ekle);
    connect(Button8, &QPushButton::clicked, this, &SuperAdminAyar::Guncelle);
    connect(Button9, &QPushButton::clicked, this, &SuperAdminAyar::Parola_Al);
    connect(Button10, &QPushButton::clicked, Frame2, &QWidget::hide);

    // Load: the component's connection lives as long as the window.
    VeriBaglanti1->VeriTabaninaBaglan();
    DetayliAra();
}

// Rebuilds the list from the database. The old rows go first, so after a failed read the list does
// not show outdated users; the columns are still set up and whatever was read stays.
void SuperAdminAyar::DetayliAra() {
    ListView1->clear();
    Servis::Veri([&] {
        for (const Satir &s : Kullanicilar::AdSirasiyla()) {
            // Giving the list as parent adds the row to it and makes the list its owner.
            auto *oge = new QTreeWidgetItem(ListView1);
            oge->setText(0, s[QStringLiteral("kullanici_adi")]);
            oge->setText(1, kMaske);
            oge->setText(2, s[QStringLiteral("kullanici_kodu")]);
        }
    });
    SutunlariSigdir(ListView1);
    // Set after SutunlariSigdir, so that the fitting of the columns cannot leave the key visible.
    ListView1->setColumnWidth(2, 0);
    // The first row becomes current, so that editing and deleting have a target at once. The
    // earlier selection is not restored.
    if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void SuperAdminAyar::GuncellemeyiAc() {
    if (ListView1->topLevelItemCount() == 0) {
        Servis::Mesaj(QStringLiteral("DÜZENLENECEK KULLANICI YOK"), QStringLiteral("KULLANICI YOK"),
                      Servis::Simge::Bilgi);
        return;
    }
    Frame1->show();
    Frame3->show();
    Button7->hide();
    Button8->show();
    // Emptied before loading, so that a failed load leaves blank boxes instead of the previous
    // user's data.
    FormBilgileriniTemizle();
    HangiKullanici();
}

// Loads the selected user into the form and remembers the key for the update. The key is cleared
// first: if the load fails, a later save cannot reach the user loaded before.
void SuperAdminAyar::HangiKullanici() {
    yuklenenKod_.clear();
    QTreeWidgetItem *secili = ListView1->currentItem();
    // Without a selected row the key is empty, and the test in the loop then accepts no record.
    const QString aranan = secili ? secili->text(2) : QString();
    // Read through the window's own component: without its connection, or
    // when the read fails, the component says so in its own words and the
    // panels stay empty.
    VeriBaglanti &v = *VeriBaglanti1;
    const Sorgu sorgu = Kullanicilar::KullaniciSorgusu(aranan);
    if (v.KayitDizisiOLUSTUR(sorgu.sql, sorgu.parametreler) != 0) return;
    Servis::Veri([&] {
        // A permission box is ticked only when its column, trimmed, is exactly 1: " 1" ticks it,
        // "0" or an empty text unticks it.
        const auto &bayraklar = YetkiBayraklari();
        const QString kodu = QStringLiteral("kullanici_kodu");
        for (qint64 i = 0; i < qint64(v.Kayit_Sayisi); ++i) {
            if (!aranan.isEmpty() && aranan == v.VeriOku(kodu)) {
                yuklenenKod_ = aranan;
                xpText1->setText(v.VeriOku(QStringLiteral("kullanici_adi")));
                // The password boxes stay empty: the stored hash is kept unless
                // a new password is typed.
                for (int b = 0; b < bayraklar.size(); ++b)
                    Check[b]->setChecked(v.VeriOku(QLatin1String(bayraklar[b].sutun)).trimmed() ==
                                         QLatin1String("1"));
            }
            // Moves on after each record, matching or not; without it every pass would read the
            // same one.
            v.SonrakiKayidiOku();
        }
    });
    // Outside the Veri call, so the record set is closed even when reading a field failed.
    v.KayitDizisiKAPAT();
}

// Gives 1 for a name in use, 0 for a free one and -1 when the lookup failed, which Veri has then
// already shown. The name is trimmed, as KullaniciEkleNew trims it before saving, so both deal
// with the same text.
int SuperAdminAyar::KullaniciVArmi(const QString &ad) {
    int sonuc = -1;
    Servis::Veri([&] { sonuc = Kullanicilar::VarMi(ad.trimmed()) ? 1 : 0; });
    return sonuc;
}

// Queues the columns on the component; nothing is written until the caller starts the save. Every
// permission is queued as "1" or "0", so removing a tick is stored as well as setting one.
void SuperAdminAyar::BekleyenAlanlar(const QString &ad, bool sifreYaz) {
    VeriBaglanti &v = *VeriBaglanti1;
    v.VeriTablosunaEKLE(QStringLiteral("kullanici_adi"), ad, 0, true);
    // Only the result of Parola::Ozet is queued, not the typed text. When sifreYaz is false the
    // column is left out and an update does not touch the stored password.
    if (sifreYaz) v.VeriTablosunaEKLE(QStringLiteral("sifresi"), Parola::Ozet(xpText2->text()), 0, false);
    const auto &bayraklar = YetkiBayraklari();
    for (int b = 0; b < bayraklar.size(); ++b)
        v.VeriTablosunaEKLE(QLatin1String(bayraklar[b].sutun),
                            Check[b]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), 0, false);
}

// A failure comes in two forms, a VeriHatasi or the text "-1" from the component, and both end as
// false.
bool SuperAdminAyar::KullaniciEkleNew() {
    QString sonuc;
    if (!Servis::Veri([&] {
            BekleyenAlanlar(xpText1->text().trimmed(), true);
            sonuc = VeriBaglanti1->VeriTablosunuKAYDET(QStringLiteral("KULLANICILAR"), {});
        }))
        return false;
    return sonuc != QLatin1String("-1");
}

bool SuperAdminAyar::KullaniciGuncelle() {
    // Also when no user was loaded (the component could not read, or the user
    // was gone): the save then tells why nothing was written, through the
    // component or below, since no row has an empty key.
    bool yazildi = false;
    // The result of Veri is not needed: if the operation throws, yazildi is still false. A save
    // that ran but matched no row gives true with a count of 0, which the check below turns into a
    // failure.
    Servis::Veri([&] {
        BekleyenAlanlar(xpText1->text(), !xpText2->text().isEmpty());
        yazildi = VeriBaglanti1->VeriTablosunuGuncelle(QStringLiteral("KULLANICILAR"), QStringLiteral("kullanici_kodu"),
                                                       yuklenenKod_, 0);
    });
    // The user was removed meanwhile: nothing was saved.
    if (yazildi && VeriBaglanti1->GuncellenenKayitSayisi() == 0) {
        Servis::Mesaj(QStringLiteral("KULLANICI BULUNAMADI. DEĞİŞİKLİKLER KAYDEDİLMEDİ."), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        return false;
    }
    return yazildi;
}

// Empties only what is on the screen; yuklenenKod_ is left as it is, and HangiKullanici resets it
// on its own.
void SuperAdminAyar::FormBilgileriniTemizle() {
    xpText1->clear();
    xpText2->clear();
    xpText3->clear();
    for (QCheckBox *c : std::as_const(Check)) c->setChecked(false);
}

// Stops at the first rule that is broken and puts the focus on the box concerned. sifreZorunlu is
// true for adding; for an update an empty password is allowed and means that it stays unchanged.
bool SuperAdminAyar::GirisDenetle(bool sifreZorunlu) {
    const QString ad = xpText1->text();
    const QString sifre = xpText2->text();
    if (ad.isEmpty()) {
        dur(QStringLiteral("KULLANICI ADI GİRMEDİNİZ"), xpText1);
        return false;
    }
    if (sifreZorunlu && sifre.isEmpty()) {
        dur(QStringLiteral("KULLANICI ŞİFRESİ GİRMEDİNİZ"), xpText2);
        return false;
    }
    // Four characters are refused, five are accepted.
    if (ad.size() < 5) {
        dur(QStringLiteral("KULLANICI EN AZ 5 KARAKTER OLMALIDIR"), xpText1);
        return false;
    }
    // When updating, an empty password passes, "12345" is refused and "123456" passes.
    if ((sifreZorunlu || !sifre.isEmpty()) && sifre.size() < 6) {
        dur(QStringLiteral("KULLANICI ŞİFRESİ EN AZ 6 KARAKTER OLMALIDIR"), xpText2);
        return false;
    }
    return true;
}

// No title is given, so Mesaj uses the application's name as the caption.
static void zatenKayitli(QLineEdit *odak) {
    Servis::Mesaj(QStringLiteral("GİRİLEN KULLANICI ZATEN KAYITLI."), {}, Servis::Simge::Bilgi);
    odak->setFocus();
}

// Adds a user from the form. The form is emptied only after a successful save, so after a failure
// the entries can be corrected; the panels stay open for the next user.
void SuperAdminAyar::Ekle() {
    if (!GirisDenetle(true)) return;
    const int var = KullaniciVArmi(xpText1->text());
    // Negative means that the lookup failed and was reported, so nothing is known about the name
    // and nothing may be added.
    if (var < 0) return;
    if (var == 1) return zatenKayitli(xpText1);
    if (xpText3->text() != xpText2->text()) return dur(QStringLiteral("ŞİFRELER UYUŞMUYOR"));
    const bool tamam = KullaniciEkleNew();
    // Reloaded whether or not the save worked, so the list shows what the database holds now.
    DetayliAra();
    if (!tamam) return;
    FormBilgileriniTemizle();
    Servis::Mesaj(QStringLiteral("İŞLEM TAMAMLANDI. AYARLARIN ETKİN OLMASI İÇİN PROGRAMI YENİDEN BAŞLATIN."),
                  QStringLiteral("TAMAM"), Servis::Simge::Bilgi);
}

void SuperAdminAyar::Guncelle() {
    if (!GirisDenetle(false)) return;
    // No two users may come to share a name through an edit either.
    bool baskasinda = false;
    // A failed lookup ends the edit before any column is queued.
    if (!Servis::Veri([&] { baskasinda = Kullanicilar::BaskasininAdiMi(xpText1->text(), yuklenenKod_); })) return;
    if (baskasinda) return zatenKayitli(xpText1);
    // Two empty boxes are equal, so an edit without a new password passes here. Text in the repeat
    // box alone is refused.
    if (xpText3->text() != xpText2->text()) return dur(QStringLiteral("ŞİFRELER UYUŞMUYOR"));
    const bool tamam = KullaniciGuncelle();
    // The reload makes the first row current, but yuklenenKod_ keeps its value, so a second try
    // after a failure still goes to the user who was loaded.
    DetayliAra();
    if (!tamam) return;
    FormBilgileriniTemizle();
    Servis::Mesaj(QStringLiteral("İŞLEM TAMAMLANDI"), QStringLiteral("TAMAM"), Servis::Simge::Bilgi);
    Frame1->hide();
    Frame3->hide();
}

// Brings a typed number to one form, so that entries of equal value compare equal: "00123" gives
// "123", "12,50" gives "12,5" and ",5" gives "0,5". Empty text, a lone comma or any character that
// is not a digit gives nullopt.
std::optional<QString> SuperAdminAyar::SayiBicimi(const QString &metin) {
    const qsizetype virgul = metin.indexOf(QLatin1Char(','));
    QString tam = virgul < 0 ? metin : metin.left(virgul);
    // The split is at the first comma, so a second one stays in this part and fails the digit
    // test: "1,2,3" is refused.
    QString ondalik = virgul < 0 ? QString() : metin.mid(virgul + 1);
    for (const QString *p : {&tam, &ondalik})
        for (QChar c : *p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // Tested before the zeros are stripped: "0" must count as a number, although stripping empties
    // it until the next step puts the zero back.
    if (tam.isEmpty() && ondalik.isEmpty()) return std::nullopt;
    while (tam.startsWith(QLatin1Char('0'))) tam.remove(0, 1);
    while (ondalik.endsWith(QLatin1Char('0'))) ondalik.chop(1);
    if (tam.isEmpty()) tam = QStringLiteral("0");
    return ondalik.isEmpty() ? tam : tam + QLatin1Char(',') + ondalik;
}

// Checks the new password, its repeat and their agreement before the active one, so the database
// is asked only when the new entries are usable. The two are compared in the form SayiBicimi gives
// them, so "0123456" and "123456" agree.
void SuperAdminAyar::Parola_Al() {
    static const QString kRakam = QStringLiteral(" ŞİFRELER SADECE RAKAMLARDAN OLUŞABİLİR. BOŞLUK KULLLANMAYINIZ.");
    const auto yeni = SayiBicimi(xpText5->text());
    if (!yeni) return dur(kRakam, xpText5);
    const auto tekrar = SayiBicimi(xpText6->text());
    if (!tekrar) return dur(kRakam, xpText6);
    if (*yeni != *tekrar) return dur(QStringLiteral("YENİ ŞİFRELER UYUMSUZ."));
    const auto aktif = SayiBicimi(xpText4->text());
    bool dogru = false;
    // An active password that is not a number skips the lookup and ends in the same message as a
    // wrong one.
    if (!Servis::Veri([&] { dogru = aktif && Kullanicilar::SuperAdminParolasiMi(*aktif); })) return;
    if (dogru) return SifreKaydet(*yeni);
    dur(QStringLiteral("AKTİF ŞİFREYİ YANLIŞ GİRDİNİZ!"), xpText4);
}

// Receives the new password already normalised by Parola_Al. If writing fails, the window stays
// open with its entries.
void SuperAdminAyar::SifreKaydet(const QString &yeni) {
    if (!Servis::Veri([&] { Kullanicilar::SuperAdminParolasiniYaz(yeni); })) return;
    Servis::Mesaj(QStringLiteral("YENİ SÜPER ADMİN ŞİFRENİZ KAYDEDİLDİ."), QStringLiteral("BAŞARILI"),
                  Servis::Simge::Bilgi);
    // Comes last because Pencereler::Pencere sets its windows to be deleted when they close.
    close();
}
