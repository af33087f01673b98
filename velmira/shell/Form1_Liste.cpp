// The main window's member list: its columns, the four searches, the column
// sort, the photo preview, the pop-up menu and the spreadsheet export.
#include "Form1.h"

#include "Araclar.h"
#include "Servis.h"
#include "Simgeler.h"
#include "members/cekirdek/UyeListesi.h"
#include "cekirdek/Bicim.h"
#include "cekirdek/UyeResmi.h"
#include "cekirdek/Veritabani.h"
#include "ListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>


namespace {

// Columns (0-based) shown right-aligned: dates, balance, age.
bool sagaYasli(int c) {
    return c == 7 || c == 8 || c == 12 || c == 13;
}

// The header click's sort kind of each column; -1 where a click does nothing.
const QList<int> kSiralamaTurleri = {SayiSirasi, MetinSirasi, -1,          -1,          -1, -1, -1,
                                     TarihSirasi, TarihSirasi, MetinSirasi, MetinSirasi, MetinSirasi, -1,
                                     SayiSirasi};

} // namespace

void Form1::ListeyiKur() {
    ListView1 = new ListView(centralWidget());
    ListView1->setObjectName(QStringLiteral("ListView1"));
    QList<Qt::Alignment> hizalar;
    for (int c = 0; c < 14; ++c)
        hizalar << (sagaYasli(c) ? Qt::AlignRight : Qt::AlignLeft);
    ListView1->Basliklar(UyeListesi::Basliklar(), hizalar);
    for (int c = 0; c < 14; ++c)
        ListView1->setColumnWidth(c, 169); // 2540 twips
    // ImageList1: debtor, creditor, clean.
    ListView1->SimgeListesi({Simgeler::Borclu(), Simgeler::Alacakli(), Simgeler::Temiz()});
    ListView1->BaslikSiralamasi(kSiralamaTurleri);
    ListView1->SagTikMenusu(uyeislemleri);

    connect(ListView1, &ListView::ciftTiklandi, this, [this] { Button7->click(); });
    connect(ListView1, &ListView::seciliSatirDegisti, this, [this](int satir) {
        if (satir >= 0)
            FotografGoster(satir);
    });
    ListView1->installEventFilter(this);
}

bool Form1::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == ListView1 && (olay->type() == QEvent::Resize || olay->type() == QEvent::Move)) {
        Yerlesim();
    } else if (nesne == Text1 && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut)) {
        // Yellow while it has the focus.
        Text1->setStyleSheet(olay->type() == QEvent::FocusIn
                                 ? QStringLiteral("QLineEdit { background: #ffff00; }")
                                 : QString());
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void Form1::FotografGoster(int satir) {
    // Null for a code that is no member code (nothing outside the photo
    // folder is read) and for anything at the photo's name but a regular file.
    const QImage resim = UyeResmi::Oku(ListView1->Metin(satir, 0));
    if (!resim.isNull())
        Image3->setPixmap(QPixmap::fromImage(resim).scaled(Image3->size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
    else
        Image3->setPixmap(Simgeler::FotografYok(Image3->size())); // never the previous member's photo
}

// ---- filling ------------------------------------------------------------------------------

void Form1::AdaGoreBul() {
    ListeyiDoldur(Suzgec::Ad);
}
void Form1::KodaGoreBul() {
    ListeyiDoldur(Suzgec::Kod);
}
void Form1::DetayliAra() {
    ListeyiDoldur(Suzgec::Hepsi);
}
void Form1::AdreseGoreAra() {
    ListeyiDoldur(Suzgec::Adres);
}

void Form1::aramakutusunusec() {
    Text1->setFocus();
    Text1->setSelection(0, int(Text1->text().size()));
}

void Form1::ListeyiDoldur(Suzgec suzgec) {
    const UyeListesi::Arama arama = suzgec == Suzgec::Ad      ? UyeListesi::Arama::Ad
                                    : suzgec == Suzgec::Kod   ? UyeListesi::Arama::Kod
                                    : suzgec == Suzgec::Adres ? UyeListesi::Arama::Adres
                                                              : UyeListesi::Arama::Hepsi;
    // The table is read again only when it changed since the last fill; a
    // search filters the rows in memory.
    const bool okundu = Servis::Veri([&] {
        Baglanti b(QStringLiteral("musteriler.db"));
        uyeler_.Oku(b, Bicim::BugununTarihi());
    });
    QList<ListeSatiri> satirlar;
    bool hepsi = false;
    if (okundu) {
        const QList<int> bulunan = uyeler_.Ara(arama, Text1->text());
        hepsi = bulunan.size() == uyeler_.Sayi();
        if (hepsi) {
            satirlar = uyeler_.Satirlar(); // every member: the rows are shared as they are
        } else {
            satirlar.reserve(bulunan.size());
            for (int i : bulunan)
                satirlar.append(uyeler_.Satir(i));
        }
    }
    ListView1->Doldur(std::move(satirlar));
    // Every member again, unchanged since the columns were last fitted to
    // them: the widths are the same, and measuring tens of thousands of rows
    // again is not needed.
    if (hepsi && hepsininGenislikleri_.size() == ListView1->SutunSayisi() &&
        genislikDegisimi_ == uyeler_.Degisim()) {
        for (int c = 0; c < hepsininGenislikleri_.size(); ++c)
            ListView1->setColumnWidth(c, hepsininGenislikleri_.at(c));
    } else {
        SutunlariSigdir(ListView1);
        hepsininGenislikleri_.clear();
        if (hepsi) {
            for (int c = 0; c < ListView1->SutunSayisi(); ++c)
                hepsininGenislikleri_.append(ListView1->columnWidth(c));
            genislikDegisimi_ = uyeler_.Degisim();
        }
    }
    Label1->setText(QString::number(ListView1->SatirSayisi()));
}

// ---- export --------------------------------------------------------------------------------

void Form1::ExceleAktar() {
    ListeAktarimi a;
    a.dosyaAdi = QStringLiteral("ExcelDokum.xlsx");
    a.hataMetni = QStringLiteral("AKTARIM YAPILAMADI!");
    a.hataBasligi = QStringLiteral("HATA");
    ListeyiAktar(ListView1, a);
}
