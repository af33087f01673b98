/*
 * Runs the windows that edit one definition table each, a name per row and for one of them a
 * price. The shared base builds the controls from a settings record, loads the list and handles
 * add and delete; the six forms at the end supply table, column and texts. An add or delete click
 * passes its checks, asks its question, changes the table, reloads the list and then announces the
 * table's name through the one TanimDegisiklikleri object. The price box pointer serves as the
 * switch for everything that concerns prices.
 */
#include "TanimListesi.h"

#include "ListView.h"
#include "TanimCercevesi.h"

#include "Kutular.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/TurkceMetin.h"
#include "cekirdek/Veritabani.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// All lists built on this base live in this one database file; only the table and its name column
// differ from window to window.
const QString kDosya = QStringLiteral("tanimlar.db");
const QString kUyari = QStringLiteral("UYARI");

} // namespace

// The settings are copied into ayar_ first, because the handlers need the questions and messages
// long after the form's temporary record is gone.
TanimListesi::TanimListesi(const TanimAyari &ayar) : ayar_(ayar), tablo_(kDosya, ayar.tablo, ayar.adSutunu) {
    setObjectName(QLatin1String(ayar_.pencereAdi));
    setWindowTitle(ayar_.baslik);
    KapanirkenHareketYaz(true);

    Label19 = Yap(new QLabel(ayar_.adEtiketi), "Label19");
    AdKutusu = Yap(new QLineEdit, ayar_.adKutusuAdi);
    Label16 = Yap(new QLabel(ayar_.listeBasligi), "Label16");
    ListView2 = Yap(new ListView, "ListView2");
    Button10 = Yap(new QPushButton(QStringLiteral("Ekle")), "Button10");
    Button11 = Yap(new QPushButton(QStringLiteral("Sil")), "Button11");
    Button12 = Yap(new QPushButton(QStringLiteral("Kapat")), "Button12");

    QFont kalin = Label16->font();
    kalin.setBold(true);
    Label16->setFont(kalin);

    // Only a priced list gets a second column, aligned right like the price box. Its width is set
    // inside this branch because the column does not exist otherwise.
    if (ayar_.fiyatli) {
        ListView2->Basliklar({ayar_.sutunBasligi, QStringLiteral("FİYATI")},
                             {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter});
        ListView2->setColumnWidth(1, 96);
    } else {
        ListView2->Basliklar({ayar_.sutunBasligi});
    }
    ListView2->setColumnWidth(0, 200);

    auto *kutular = new QGridLayout;
    kutular->addWidget(Label19, 0, 0);
    kutular->addWidget(AdKutusu, 1, 0);
    // The price box is created only here. Yukle, Ekle and the add handler test the pointer instead
    // of the setting, so it has to stay null in lists without a price.
    if (ayar_.fiyatli) {
        Label1 = Yap(new QLabel(QStringLiteral("FİYATI")), "Label1");
        fiyat = Yap(new QLineEdit, "fiyat");
        fiyat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fiyat->setMaximumWidth(120);
        TutarKutusuKur(fiyat);
        kutular->addWidget(Label1, 0, 1);
        kutular->addWidget(fiyat, 1, 1);
    }
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Button10);
    dugmeler->addWidget(Button11);
    dugmeler->addStretch();
    dugmeler->addWidget(Button12);
    auto *d = new QVBoxLayout(this);
    d->addLayout(kutular);
    d->addWidget(Label16);
    d->addWidget(ListView2);
    d->addLayout(dugmeler);
    resize(ayar_.fiyatli ? 360 : 280, 420);

    // Tab order: the name box first, so it holds the focus when the window opens.
    setTabOrder(AdKutusu, fiyat ? static_cast<QWidget *>(fiyat) : ListView2);
    if (fiyat)
        setTabOrder(fiyat, ListView2);
    // Each call puts its second widget right after its first, so the pairs must run in chain
    // order: name, price if there is one, list, add, delete, close.
    setTabOrder(ListView2, Button10);
    setTabOrder(Button10, Button11);
    setTabOrder(Button11, Button12);
    AdKutusu->setFocus();

    VarsayilanDugme(Button10);
    IptalDugmesi(Button12);
    connect(Button10, &QPushButton::clicked, this, &TanimListesi::Button10_Click);
    connect(Button11, &QPushButton::clicked, this, &TanimListesi::Button11_Click);
    connect(Button12, &QPushButton::clicked, this, &QWidget::close);

    // Comes last because the fill needs ListView2 with its columns and looks at fiyat to decide on
    // a second cell. It runs before the body of a derived form's constructor, and no change is
    // announced for this first load.
    Yukle();
}

void TanimListesi::Yukle() {
    // Where the list control selects its first item whenever it is filled, a
    // delete without a choice acts on the first entry in name order.
    TanimListesiniDoldur(
        ListView2, tablo_, TanimTablosu::Sira::Ad,
        [&](ListeSatiri &satir, const Satir &s) {
            // The name already fills the first cell, so the price appended here lands in column 1.
            // The column uygulama_fiyati is read only for a priced list, as the other tables are
            // not expected to have it.
            if (fiyat)
                satir.metinler << Bicim::TutarGoster(s[QStringLiteral("uygulama_fiyati")]);
        },
        ayar_.ilkSatirSecili);
}

// Name first, then price: the first failing check shows its message, moves the focus to its box
// and leaves both texts as typed. The question is asked only after both have passed, inside Ekle.
void TanimListesi::Button10_Click() {
    if (AdKutusu->text().isEmpty()) {
        Servis::Mesaj(ayar_.bosAd, kUyari, Servis::Simge::Dur);
        AdKutusu->setFocus();
        return;
    }
    // A lone comma passes the key filter but is no price: it gets the same
    // answer as an empty box.
    if (fiyat && Bicim::FiyatMetni(fiyat->text()).isEmpty()) {
        Servis::Mesaj(QStringLiteral("UYGULAMA FİYATI YAZINIZ"), kUyari, Servis::Simge::Dur);
        fiyat->setFocus();
        return;
    }
    // A failed insert has shown its error; the typed text stays for another try.
    if (!Ekle())
        return;
    // Ekle returns true for a No too, so the list is read again although nothing was stored.
    Yukle();
    // The typed text is gone after a No as well.
    AdKutusu->clear();
    if (fiyat)
        fiyat->clear();
    AdKutusu->setFocus();
    // Also sent after a No. Receivers should take it as "read this table again", not as proof that
    // a row was added.
    ListeDegisti();
}

// The signal carries the table name, so a receiver can tell the lists apart: Form6 sends BOLGELER,
// Form13 sends MESLEKLER.
void TanimListesi::ListeDegisti() { emit TanimDegisiklikleri::Al()->degisti(ayar_.tablo); }

// Every caller gets the same object, created on the first call. A window that changes a list and
// one that shows it can meet here without knowing each other.
TanimDegisiklikleri *TanimDegisiklikleri::Al() {
    static auto *b = new TanimDegisiklikleri; // lives as long as the program
    return b;
}

// False means only that the insert failed; a No and a stored row both give true. The boxes are not
// checked here, so Button10_Click has to do that before the call.
bool TanimListesi::Ekle() {
    if (!Servis::Soru(ayar_.ekleSorusu))
        return true;
    return Servis::Veri([&] {
        // The price is stored as the text FiyatMetni yields, the same conversion the add handler
        // tested for an empty result, so what was checked is what is written.
        if (fiyat)
            tablo_.Ekle(AdKutusu->text(), {{QStringLiteral("uygulama_fiyati"), Bicim::FiyatMetni(fiyat->text())}});
        else
            tablo_.Ekle(AdKutusu->text());
    });
}

// An empty list gets a message and stops here. In every other case the list is reloaded and the
// change announced, even if no row was chosen, the question got a No or the delete failed, since
// Sil reports nothing back.
void TanimListesi::Button11_Click() {
    if (ListView2->SatirSayisi() == 0) {
        Servis::Mesaj(ayar_.silinecekYok, kUyari, Servis::Simge::Dur);
        return;
    }
    Sil();
    Yukle();
    ListeDegisti();
}

void TanimListesi::Sil() {
    // Without a chosen entry nothing is asked and nothing deleted.
    const QString kod = SeciliAnahtar(ListView2);
    if (kod.isNull())
        return;
    // Asked only once a key is in hand, so the question always refers to an existing choice. The
    // delete goes by that key and not by the name, so two entries with the same name stay
    // distinct.
    if (!Servis::Soru(ayar_.silSorusu))
        return;
    Servis::Veri([&] { tablo_.Sil(kod); });
}

// ---- the six lists ----------------------------------------------------------

Form5::Form5()
    : TanimListesi({.pencereAdi = "Form5",
                    .baslik = QStringLiteral("KAYITLI UYGULAMALARINIZ"),
                    .listeBasligi = QStringLiteral("KAYITLI UYGULAMALARINIZ"),
                    .tablo = QStringLiteral("UYGULAMALAR"),
                    .adSutunu = QStringLiteral("uygulama_adi"),
                    .adKutusuAdi = "uygulama",
                    .adEtiketi = QStringLiteral("UYGULAMA ADI"),
                    .sutunBasligi = QStringLiteral("UYGULAMA ADI"),
                    .fiyatli = true,
                    .bosAd = QStringLiteral("UYGULAMA ADI YAZINIZ"),
                    .ekleSorusu = QStringLiteral("YENİ UYGULMAYI EKLEMEK İSTİYOR MUSUNUZ?"),
                    .silinecekYok = QStringLiteral("SİLİNECEK UYGULAMA YOK"),
                    .silSorusu = QStringLiteral("UYGULMAYI SİLMEK İSTİYOR MUSUNUZ?")}),
      uygulama(AdKutusu) {}

// The designated fields must keep the order in which TanimAyari declares them, or the initializer
// does not compile. The member bolge is a second pointer to the base's name box; it can be set
// here because the base constructor has already created that box.
Form6::Form6()
    : TanimListesi({.pencereAdi = "Form6",
                    .baslik = QStringLiteral("KAYITLI BÖLGELER"),
                    .listeBasligi = QStringLiteral("KAYITLI BÖLGELER"),
                    .tablo = QStringLiteral("BOLGELER"),
                    .adSutunu = QStringLiteral("bolge_adi"),
                    .adKutusuAdi = "bolge",
                    .adEtiketi = QStringLiteral("BÖLGE ADI"),
                    .sutunBasligi = QStringLiteral("BÖLGE ADI"),
                    .bosAd = QStringLiteral("BÖLGE ADI YAZINIZ"),
                    .ekleSorusu = QStringLiteral("YENİ BÖLGEYİ EKLEMEK İSTİYOR MUSUNUZ?"),
                    .silinecekYok = QStringLiteral("SİLİNECEK BÖLGE YOK"),
                    .silSorusu = QStringLiteral("BÖLGEYİ SİLMEK İSTİYOR MUSUNUZ?")}),
      bolge(AdKutusu) {}

// The column header is shorter than the label of the name box here, which is why the two are
// separate settings.
Form7::Form7()
    : TanimListesi({.pencereAdi = "Form7",
                    .baslik = QStringLiteral("KAYITLI ESTETİSYENLER"),
                    .listeBasligi = QStringLiteral("KAYITLI ESTETİSYENLER"),
                    .tablo = QStringLiteral("ESTETISYENLER"),
                    .adSutunu = QStringLiteral("estetisyen_adi"),
                    .adKutusuAdi = "estetisyen",
                    .adEtiketi = QStringLiteral("ESTETİSYEN ADI"),
                    .sutunBasligi = QStringLiteral("ESTETİSYEN"),
                    .bosAd = QStringLiteral("ESTETİSYEN ADI YAZINIZ"),
                    .ekleSorusu = QStringLiteral("YENİ ESTETİSYEN EKLEMEK İSTİYOR MUSUNUZ?"),
                    .silinecekYok = QStringLiteral("SİLİNECEK ESTETİSYEN YOK"),
                    .silSorusu = QStringLiteral("ESTETİSYENİ SİLMEK İSTİYOR MUSUNUZ?")}),
      estetisyen(AdKutusu) {
    // The base has already created the buttons with their common captions, so the texts particular
    // to this window are set afterwards and replace or extend them.
    Button12->setText(QStringLiteral("Kapat -Esc-"));
    Button10->setToolTip(QStringLiteral("ESTETİSYEN EKLE"));
    Button11->setToolTip(QStringLiteral("SEÇİLİ ESTETİSYENİ SİLER"));
    Button12->setToolTip(QStringLiteral("KAPAT"));
}

// The table name is both the place the rows are stored and the word sent with the change signal.
// Changing it means changing the database and the receivers that compare it.
Form9::Form9()
    : TanimListesi({.pencereAdi = "Form9",
                    .baslik = QStringLiteral("TANIMLI SEANSLAR"),
                    .listeBasligi = QStringLiteral("TANIMLI SEANSLAR"),
                    .tablo = QStringLiteral("SEANSLAR"),
                    .adSutunu = QStringLiteral("seans_adi"),
                    .adKutusuAdi = "seans",
                    .adEtiketi = QStringLiteral("SEANS ADI"),
                    .sutunBasligi = QStringLiteral("SEANS ADI"),
                    .bosAd = QStringLiteral("SEANS ADI YAZINIZ"),
                    .ekleSorusu = QStringLiteral("YENİ SEANS EKLEMEK İSTİYOR MUSUNUZ?"),
                    .silinecekYok = QStringLiteral("SİLİNECEK SEANS YOK"),
                    .silSorusu = QStringLiteral("SEANSI SİLMEK İSTİYOR MUSUNUZ?")}),
      seans(AdKutusu) {}

// Here the window title and the heading over the list differ: baslik goes to the title bar as
// GRUPLAR, listeBasligi to Label16 as KAYITLI GRUPLAR. The other five forms use one text for both.
Form12::Form12()
    : TanimListesi({.pencereAdi = "Form12",
                    .baslik = QStringLiteral("GRUPLAR"),
                    .listeBasligi = QStringLiteral("KAYITLI GRUPLAR"),
                    .tablo = QStringLiteral("GRUPLAR"),
                    .adSutunu = QStringLiteral("grup_adi"),
                    .adKutusuAdi = "grup",
                    .adEtiketi = QStringLiteral("GRUP ADI"),
                    .sutunBasligi = QStringLiteral("GRUP ADI"),
                    .bosAd = QStringLiteral("GRUP ADI YAZINIZ"),
                    .ekleSorusu = QStringLiteral("YENİ GRUP EKLEMEK İSTİYOR MUSUNUZ?"),
                    .silinecekYok = QStringLiteral("SİLİNECEK GRUP YOK"),
                    .silSorusu = QStringLiteral("GRUP SİLMEK İSTİYOR MUSUNUZ?")}),
      grup(AdKutusu) {}


// Two texts belong to the delete: silinecekYok is shown when the list has no rows at all,
// silSorusu before a chosen row is removed. By the time meslek is set, the base has already tried
// to load MESLEKLER into the list.
Form13::Form13()
    : TanimListesi({.pencereAdi = "Form13",
                    .baslik = QStringLiteral("KAYITLI MESLEKLER"),
                    .listeBasligi = QStringLiteral("KAYITLI MESLEKLER"),
                    .tablo = QStringLiteral("MESLEKLER"),
                    .adSutunu = QStringLiteral("meslek_adi"),
                    .adKutusuAdi = "meslek",
                    .adEtiketi = QStringLiteral("MESLEK ADI"),
                    .sutunBasligi = QStringLiteral("MESLEK ADI"),
                    .bosAd = QStringLiteral("MESLEK ADI YAZINIZ"),
                    .ekleSorusu = QStringLiteral("YENİ MESLEK EKLEMEK İSTİYOR MUSUNUZ?"),
                    .silinecekYok = QStringLiteral("SİLİNECEK MESLEK YOK"),
                    .silSorusu = QStringLiteral("MESLEK SİLMEK İSTİYOR MUSUNUZ?")}),
      meslek(AdKutusu) {}

