/*
 * Fills list controls from a definition table and runs the small frame that edits such a table.
 * TanimListesiniDoldur reads the rows and gives each one its key as a tag; SeciliAnahtar takes
 * that tag back from the selected row, and the delete uses it. The frame's buttons go through the
 * two Tiklandi handlers, which check the input, change the table and then call Yukle to read it
 * again. Nothing is loaded by the constructor, so the list stays empty until Yukle is called.
 */
#include "TanimCercevesi.h"

#include "ListView.h"
#include "Servis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QStringList TanimListesiniDoldur(ListView *liste, const TanimTablosu &tablo, TanimTablosu::Sira sira,
                                 const std::function<void(ListeSatiri &, const Satir &)> &satirEkle,
                                 bool ilkSatiriSec) {
    QStringList adlar;
    QList<ListeSatiri> satirlar;
    Servis::Veri([&] {
        tablo.Gez(sira, [&](const Satir &s) {
            ListeSatiri satir({s[tablo.AdSutunu()]}, s[tablo.AnahtarSutunu()]);
            if (satirEkle)
                satirEkle(satir, s);
            // Taken after satirEkle has run and before the move: a callback that changes the first
            // cell changes the returned name too.
            adlar << satir.metinler.value(0);
            satirlar << std::move(satir);
        });
    });
    liste->Doldur(std::move(satirlar));
    if (ilkSatiriSec && liste->SatirSayisi() > 0)
        liste->SeciliSatiriYap(0);
    return adlar;
}

QString SeciliAnahtar(const ListView *liste) {
    // No row stands in for a missing choice.
    const int secili = liste->SeciliSatir();
    // The empty return is a null QString, which callers test with isNull() to tell "no choice"
    // from a key.
    if (!liste->SatirSeciliMi(secili))
        return {};
    return liste->Etiket(secili).toString();
}

TanimCercevesi::TanimCercevesi(const CerceveAyari &ayar, QWidget *ebeveyn)
    : QFrame(ebeveyn), ayar_(ayar), tablo_(ayar.tablo) {
    setObjectName(QLatin1String(ayar_.cerceveAdi));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto yap = [this](auto *w, const char *ad) {
        w->setObjectName(QLatin1String(ad));
        w->setParent(this);
        return w;
    };

    auto *d = new QVBoxLayout(this);
    // Without a design name the heading is not built and Baslik stays null; Etiket follows the
    // same rule below. Owners must test both pointers before use.
    if (ayar_.baslikAdi) {
        Baslik = yap(new QLabel(ayar_.baslik), ayar_.baslikAdi);
        QFont kalin = Baslik->font();
        kalin.setBold(true);
        Baslik->setFont(kalin);
        d->addWidget(Baslik);
    }
    Liste = yap(new ListView, ayar_.listeAdi);
    Liste->Basliklar({ayar_.sutunBasligi});
    d->addWidget(Liste);
    if (ayar_.etiketAdi) {
        Etiket = yap(new QLabel(ayar_.etiket), ayar_.etiketAdi);
        d->addWidget(Etiket);
    }
    Kutu = yap(new QLineEdit, ayar_.kutuAdi);
    Kutu->setToolTip(ayar_.kutuIpucu);
    d->addWidget(Kutu);
    EkleDugmesi = yap(new QPushButton(ayar_.ekleYazisi), ayar_.ekleAdi);
    SilDugmesi = yap(new QPushButton(ayar_.silYazisi), ayar_.silAdi);
    KapatDugmesi = yap(new QPushButton(ayar_.kapatYazisi), ayar_.kapatAdi);
    EkleDugmesi->setToolTip(ayar_.ekleIpucu);
    SilDugmesi->setToolTip(ayar_.silIpucu);
    KapatDugmesi->setToolTip(ayar_.kapatIpucu);
    auto *dugmeler = new QHBoxLayout;
    for (QPushButton *b : {EkleDugmesi, SilDugmesi, KapatDugmesi}) {
        // Enter in the frame's box belongs to its window, not to these buttons.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    d->addLayout(dugmeler);

    connect(EkleDugmesi, &QPushButton::clicked, this, &TanimCercevesi::EkleTiklandi);
    connect(SilDugmesi, &QPushButton::clicked, this, &TanimCercevesi::SilTiklandi);
    if (ayar_.kapatGizler)
        connect(KapatDugmesi, &QPushButton::clicked, this, &QWidget::hide);
}

void TanimCercevesi::Ac() {
    show();
    raise();
    Kutu->setFocus();
}

void TanimCercevesi::Yukle() {
    // Goes out after a failed read as well, with the names collected up to then.
    emit Yuklendi(TanimListesiniDoldur(Liste, tablo_, TanimTablosu::Sira::Tablo));
}

bool TanimCercevesi::Ekle() {
    if (!Servis::Soru(ayar_.ekleSorusu))
        return true;
    // No check for an empty name is made here; EkleTiklandi does it before calling.
    return Servis::Veri([&] { tablo_.Ekle(Kutu->text()); });
}

void TanimCercevesi::Sil() {
    const QString anahtar = SeciliAnahtar(Liste);
    if (anahtar.isNull())
        return;
    Servis::Veri([&] { tablo_.Sil(anahtar); });
}

void TanimCercevesi::EkleTiklandi() {
    // A box of blanks only is a name: it is asked for and stored as typed.
    if (Kutu->text().isEmpty()) {
        Servis::Mesaj(ayar_.bosAd, ayar_.bosAdBasligi, Servis::Simge::Dur);
        Kutu->setFocus();
        return;
    }
    // A failed insert has shown its error; the typed name stays for another try.
    if (!Ekle())
        return;
    // Reached after a No as well, so the box is emptied then too.
    Yukle();
    Kutu->clear();
    Kutu->setFocus();
}

// Yukle selects the first row again after each delete. With A, B, C and B selected, one click
// leaves A and C with A selected, and a second click deletes A.
void TanimCercevesi::SilTiklandi() {
    if (Liste->SatirSayisi() == 0) {
        Servis::Mesaj(ayar_.silinecekYok, ayar_.silinecekYokBasligi, Servis::Simge::Dur);
        return;
    }
    Sil();
    Yukle();
}
