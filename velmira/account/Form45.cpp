/*
 * Shows the notes that fall in a range of dates, with their count, and lets the user delete or
 * export them. NotYukle is the centre: the constructor, a change of either date and a finished
 * delete all lead to it. Each row carries the key of its note as a tag, which iSlem_Sil uses for
 * the delete. The window has no layout of its own, so resizeEvent places the top area and the
 * list, while a timer blinks the title.
 */
#include "Form45.h"
#include "Oturum.h"

#include "Araclar.h"
#include "KartBaglami.h"
#include "ListView.h"
#include "Pencereler.h"
#include "Servis.h"
#include "cekirdek/Bicim.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The list keeps these margins to the window's edges (about 100 twips at the sides).
constexpr int kYanPay = 7;
} // namespace

Form45::Form45() {
    setObjectName(QStringLiteral("Form45"));
    setWindowTitle(QStringLiteral("ÜYE HATIRLATMALARI"));
    // Qt hides a visible window when its flags change, so they are set here, before it is first
    // shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    KapanirkenHareketYaz(true);

    // This area and ListView1 are placed by hand in resizeEvent, so both must exist before the
    // window gets its first resize event.
    UstAlan = Yap(new QWidget, "UstAlan");
    auto *ust = new QHBoxLayout(UstAlan);
    Label4 = Yap(new QLabel(QStringLiteral("ÜYE HATIRLATMALARI")), "Label4");
    QFont buyuk = Label4->font();
    buyuk.setBold(true);
    buyuk.setPointSize(buyuk.pointSize() + 6);
    Label4->setFont(buyuk);
    Label4->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    Label4->setParent(UstAlan);
    ust->addWidget(Label4, 1);

    framebilgi = new QGroupBox(QStringLiteral("Tarih Aralığı"), UstAlan);
    framebilgi->setObjectName(QStringLiteral("framebilgi"));
    auto *aralik = new QHBoxLayout(framebilgi);
    // Each call adds its box to the row at once, so the order of the two calls below is the order
    // on screen.
    auto tarih = [&](const char *ad) {
        auto *t = new QDateEdit(framebilgi);
        t->setObjectName(QLatin1String(ad));
        t->setCalendarPopup(true);
        t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        aralik->addWidget(t);
        return t;
    };
    DTPicker1 = tarih("DTPicker1");
    DTPicker2 = tarih("DTPicker2");
    ust->addWidget(framebilgi);

    auto *sayac = new QVBoxLayout;
    Label2 = new QLabel(QStringLiteral("Hatırlatma Sayısı"), UstAlan);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("0"), UstAlan);
    Label3->setObjectName(QStringLiteral("Label3"));
    sayac->addWidget(Label2);
    sayac->addWidget(Label3);
    ust->addLayout(sayac);

    auto *islemler = new QVBoxLayout;
    Label1 = new QLabel(QStringLiteral("İşlem Seçenekleri"), UstAlan);
    Label1->setObjectName(QStringLiteral("Label1"));
    islemler->addWidget(Label1);
    auto *dugmeler = new QHBoxLayout;
    auto dugme = [&](const char *ad, const QString &yazi) {
        auto *b = new QPushButton(yazi, UstAlan);
        b->setObjectName(QLatin1String(ad));
        // Keeps a dialog from choosing a button for the Enter key by itself; the first in the row
        // is the delete.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    Button1 = dugme("Button1", QStringLiteral("İşlemi &Sil"));
    Button3 = dugme("Button3", QStringLiteral("Excel'e &Aktar"));
    Button6 = dugme("Button6", QStringLiteral("&Kapat -ESC-"));
    islemler->addLayout(dugmeler);
    ust->addLayout(islemler);

    ListView1 = Yap(new ListView, "ListView1");
    ListView1->Basliklar({QStringLiteral("Cari Kodu"), QStringLiteral("Adı Soyadı"), QStringLiteral("Açıklama"),
                          QStringLiteral("Tarih"), QStringLiteral("Kullanıcı")});
    // One entry for each heading, in the same order. Dates need their own comparison: as text,
    // 02.01.2025 would come before 03.01.2024.
    ListView1->BaslikSiralamasi({SayiSirasi, MetinSirasi, MetinSirasi, TarihSirasi, -1});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    // Two ticks of 500 ms make one full blink a second. While the window is hidden, isVisible() is
    // false for the label too, so a tick then only asks for it to be shown.
    connect(Timer1, &QTimer::timeout, this, [this] { Label4->setVisible(!Label4->isVisible()); });

    IptalDugmesi(Button6);
    TusBagla(Qt::Key_Escape, Button6);
    connect(Button6, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        close();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        // SeciliyiSil hands over the tag of the selected row, but iSlem_Sil reads the same
        // selection itself, so the argument is left unnamed. The 1 only satisfies the expected
        // signature; SeciliyiSil does not use it.
        KartBaglami::SeciliyiSil(ListView1, QStringLiteral("SEÇİLİ İŞLEM SİLİNSİN Mİ?"),
                                 [this](const QString &) { iSlem_Sil(); return 1; }, [this] { NotYukle(); });
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        ListeAktarimi a;
        a.dosyaAdi = QStringLiteral("ExcelDokum.xlsx");
        ListeyiAktar(ListView1, a);
    });

    // Load: the start-up check runs once, the range is today.
    Oturum::NotDenetiminiDurdur();
    // The dates are set before their signals are connected. A new QDateEdit stands at 1 January
    // 2000, so with live signals setting the first box to today would put it after the second and
    // raise the warning of NotYukle.
    DTPicker1->setDate(Bicim::BugununTarihi());
    DTPicker2->setDate(Bicim::BugununTarihi());
    NotYukle();
    // A change the user makes reloads; setting the first date back does not.
    for (QDateEdit *t : {DTPicker1, DTPicker2})
        connect(t, &QDateEdit::userDateChanged, this, [this] { NotYukle(); });
    Timer1->start();
    resize(1100, 650);
    // The size set just before remains as the one the window returns to when it is no longer
    // maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form45::NotYukle() {
    // Equal dates pass and mean a single day, which is the range at start-up. A first date after
    // the second is refused before anything is read, so the list keeps its rows.
    if (DTPicker1->date() > DTPicker2->date()) {
        Servis::Mesaj(QStringLiteral("1.TARİH 2.TARİHTEN BÜYÜK OLAMAZ."), QStringLiteral("UYARI"),
                      Servis::Simge::Dur);
        // setDate emits the change signal for a date set by code as well; without the blocker it
        // would start NotYukle again from inside itself.
        const QSignalBlocker sessiz(DTPicker1);
        DTPicker1->setDate(Bicim::BugununTarihi());
        return;
    }
    KartBaglami::SessizDoldur(ListView1, [this](QList<ListeSatiri> &satirlar) {
        UyeNotlari::AralikNotlari(DTPicker1->date(), DTPicker2->date(), satirlar);
    });
    // Counted from the list after the fill, so a read that broke off shows the number of rows
    // really listed.
    Label3->setText(QString::number(ListView1->SatirSayisi()));
    SutunlariSigdir(ListView1);
}

// Deletes by the key in the row's tag, so sorting the list cannot lead to another note. It neither
// asks nor reloads; the button gets both from SeciliyiSil.
void Form45::iSlem_Sil() {
    const int satir = ListView1->SeciliSatir();
    if (satir >= 0)
        UyeNotlari::NotSil(ListView1->Etiket(satir).toString());
}

// With a window of 1100 by 650 and a top area 60 high, that area gets a width of 1086 at y 4. The
// list starts at y 68 and is 1086 wide and 575 high, which leaves 7 pixels below it.
void Form45::resizeEvent(QResizeEvent *olay) {
    Pencere::resizeEvent(olay);
    const int ustYukseklik = UstAlan->sizeHint().height();
    UstAlan->setGeometry(kYanPay, 4, width() - 2 * kYanPay, ustYukseklik);
    const int y = ustYukseklik + 8;
    const int g = width() - 2 * kYanPay, h = height() - y - kYanPay;
    // In a window too small for the list the sizes fall to zero or below; the list then keeps its
    // last geometry.
    if (g > 0 && h > 0)
        ListView1->setGeometry(kYanPay, y, g, h);
}
