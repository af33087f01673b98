/*
 * Takes a member's photo from a camera or a picture file, stamps it with the watermark text and
 * keeps it as the current picture until it is saved as a JPEG. Both sources are redrawn at one
 * fixed size before they are shown; the placeholder is drawn at that size directly. While the
 * camera runs, its sink only stores the newest frame, and a timer turns that frame into the
 * current picture. Opening, closing and losing the camera all pass through the same teardown and
 * the same switch of timer and buttons.
 */
#include "webcam.h"

#include "Servis.h"
#include "cekirdek/Ayarlar.h"
#include "cekirdek/UyeResmi.h"

#include <QCamera>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVideoSink>

namespace {
const QColor kYuzeyRengi(Qt::white);
} // namespace

webcam::webcam(QWidget *ebeveyn) : QWidget(ebeveyn) {
    setObjectName(QStringLiteral("WebCam1"));
    webcam_ = new QLabel(this);
    webcam_->setObjectName(QStringLiteral("webcam"));
    webcam_->setFixedSize(239, 201);
    webcam_->setAlignment(Qt::AlignCenter);
    webcam_->setFrameShape(QFrame::StyledPanel);
    webcam_->setStyleSheet(QStringLiteral("background: #e8ecf1;"));

    auto dugme = [this](const QString &yazi, const char *ad) {
        auto *d = new QPushButton(yazi, this);
        d->setObjectName(QLatin1String(ad));
        // Inside a dialog, Enter in another field then does not press one of these buttons.
        d->setAutoDefault(false);
        return d;
    };
    Button1 = dugme(QStringLiteral("Kamerayı Aç"), "Button1");
    Button2 = dugme(QStringLiteral("Kamerayı Kapat"), "Button2");
    Button3 = dugme(QStringLiteral("Resmi Sil"), "Button3");
    Button4 = dugme(QStringLiteral("Dosyadan  Yükle"), "Button4");
    Button2->setEnabled(false);

    auto *duzen = new QGridLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    duzen->addWidget(webcam_, 0, 0, 1, 2, Qt::AlignHCenter);
    duzen->addWidget(Button1, 1, 0);
    duzen->addWidget(Button2, 1, 1);
    duzen->addWidget(Button3, 2, 0);
    duzen->addWidget(Button4, 2, 1);
    setFixedSize(247, 300);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // At most ten preview pictures a second, however fast the camera delivers frames.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &webcam::KareAl);
    connect(Button1, &QPushButton::clicked, this, &webcam::KameradanAl);
    connect(Button2, &QPushButton::clicked, this, &webcam::KamerayiBitir);
    connect(Button3, &QPushButton::clicked, this, &webcam::ResmiSil);
    connect(Button4, &QPushButton::clicked, this, &webcam::DosyadanYukle);

    // Needs the label made above; from here on there is a current picture, even if the user
    // chooses none.
    ResmiSil();
}

// The camera objects are children of this widget and would otherwise outlive sonKare_, which their
// frame handler writes to.
webcam::~webcam() { KamerayiKapat(); }

QString webcam::UyeResimYolu(const QString &uyeKodu) { return UyeResmi::Yol(uyeKodu); }

bool webcam::ResimKlasoruHazirla() { return UyeResmi::KlasorHazirla(); }

QString webcam::FiligranYazisi() {
    return Ayarlar::Oku(QStringLiteral("FiligranYazisi"), QStringLiteral("Velmira")).toString();
}

// Shown without passing through Olustur, so the placeholder carries no watermark.
QImage webcam::Yer_Tutucu() {
    // A dark silhouette of a person on a blue-grey background.
    QImage r(Genislik, Yukseklik, QImage::Format_RGB32);
    r.fill(QColor(0x8c, 0x9d, 0xb1));
    QPainter p(&r);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x33, 0x40));
    p.drawEllipse(QPointF(Genislik / 2.0, 66), 30, 35);
    QPainterPath govde;
    govde.moveTo(14, Yukseklik);
    govde.cubicTo(16, 118, 46, 106, Genislik / 2.0, 106);
    govde.cubicTo(Genislik - 46, 106, Genislik - 16, 118, Genislik - 14, Yukseklik);
    govde.closeSubpath();
    p.drawPath(govde);
    return r;
}

QImage webcam::Olustur(const QImage &resim) {
    if (resim.isNull()) return {};
    QImage yuzey(Genislik, Yukseklik, QImage::Format_RGB32);
    // Shows through wherever the source picture is transparent.
    yuzey.fill(kYuzeyRengi);
    QPainter p(&yuzey);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to fill the whole surface; the source's proportions are not kept.
    p.drawImage(QRect(0, 0, Genislik, Yukseklik), resim);
    const QString yazi = FiligranYazisi();
    if (!yazi.isEmpty()) {
        // Bold red on an opaque strip of the surface colour, on the bottom line
        // of the photo so that it is always inside the saved picture.
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(13); // 10 points at 96 dots per inch
        p.setFont(f);
        p.setPen(QColor(255, 0, 0));
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(kYuzeyRengi);
        const QFontMetrics fm(f);
        // The y given to drawText is the baseline, so the descent is kept free below it for
        // letters such as g and y.
        p.drawText(QPoint(0, Yukseklik - fm.descent() - 1), yazi);
    }
    p.end();
    return yuzey;
}

void webcam::Goster(const QImage &resim) {
    // The full-size picture is kept for saving; the label gets only a scaled copy, at most 235 by
    // 197 pixels.
    gecerli_ = resim;
    webcam_->setPixmap(QPixmap::fromImage(resim).scaled(webcam_->size() - QSize(4, 4), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation));
}

// A null picture ends in a message and leaves the current picture as it was.
void webcam::RESIM_YUKLE(const QImage &REsim) {
    const QImage r = Olustur(REsim);
    if (r.isNull()) {
        Servis::Mesaj(QStringLiteral("GEÇERLİ BİR RESİM DEĞİL!"), {}, Servis::Simge::Dur);
        return;
    }
    Goster(r);
}

void webcam::ResmiSil() { Goster(Yer_Tutucu()); }

void webcam::DosyadanYukle() {
    QFileDialog dlg(this, QString(), QString(), QStringLiteral("Resim Dosyaları (*.bmp *.jpg *.gif)"));
    dlg.setObjectName(QStringLiteral("CommonDialog1"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString dosya = dlg.selectedFiles().constFirst();
    if (dosya.isEmpty()) return;
    QImageReader okuyucu(dosya);
    // Turns a photo upright when its file records a rotation.
    okuyucu.setAutoTransform(true);
    const QImage resim = okuyucu.read();
    // Returning here keeps RESIM_YUKLE from showing the same message a second time.
    if (resim.isNull()) {
        Servis::Mesaj(QStringLiteral("GEÇERLİ BİR RESİM DEĞİL!"), {}, Servis::Simge::Dur);
        return;
    }
    RESIM_YUKLE(resim);
}

// While the camera is on, only Button2 can be pressed: a picture deleted or loaded then would be
// replaced at the next timer tick.
void webcam::KameraDurumu(bool acik) {
    KameraAcik = acik;
    if (acik) Timer1.start();
    else Timer1.stop();
    Button1->setEnabled(!acik);
    Button3->setEnabled(!acik);
    Button4->setEnabled(!acik);
    Button2->setEnabled(acik);
}

void webcam::KameradanAl() {
    KamerayiKapat(); // each start makes a new capture session
    const QList<QCameraDevice> kameralar = QMediaDevices::videoInputs();
    bool baglandi = false;
    if (!kameralar.isEmpty()) {
        kamera_ = new QCamera(kameralar.constFirst(), this);
        alici_ = new QVideoSink(this);
        oturum_ = new QMediaCaptureSession(this);
        oturum_->setCamera(kamera_);
        oturum_->setVideoSink(alici_);
        // Frames are only stored here; the costlier drawing waits for the timer, and frames
        // arriving between two ticks are passed over.
        connect(alici_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &kare) { sonKare_ = kare; });
        // A camera that fails after it started (unplugged, taken by another
        // program) ends the preview like a refused connection.
        connect(kamera_, &QCamera::errorOccurred, this, [this](QCamera::Error hata, const QString &) {
            // Queued because the slot deletes the camera, which must not happen while that camera
            // is still emitting this signal. An error raised during start() therefore arrives
            // after this method has decided, and KameraAcik tells whether it still matters.
            if (hata != QCamera::NoError) QMetaObject::invokeMethod(this, &webcam::KameraBaglantisiKoptu, Qt::QueuedConnection);
        });
        kamera_->start();
        baglandi = kamera_->error() == QCamera::NoError && kamera_->isAvailable();
    }
    if (baglandi) {
        KameraDurumu(true);
        return;
    }
    KamerayiKapat();
    KameraDurumu(false);
    Servis::Mesaj(QStringLiteral("KAMERAYLA BAĞLANTI SAĞLANAMADI"), {}, Servis::Simge::Dur);
}

void webcam::KameraBaglantisiKoptu() {
    // Several errors may be queued for one failure; only the first, while the camera counts as
    // open, closes it and shows the message.
    if (!KameraAcik) return;
    KamerayiKapat();
    KameraDurumu(false);
    Servis::Mesaj(QStringLiteral("KAMERAYLA BAĞLANTI SAĞLANAMADI"), {}, Servis::Simge::Dur);
}

void webcam::KamerayiKapat() {
    // Stopping a Qt camera returns at once; there is nothing to retry.
    if (kamera_) {
        // Disconnected before stopping, so that nothing the stop emits reaches this widget's
        // handlers.
        kamera_->disconnect(this);
        kamera_->stop();
    }
    if (alici_) alici_->disconnect(this);
    // The session goes first, as it refers to the other two. Teardown can run twice in a row,
    // which relies on these pointers reading null once their objects are deleted.
    delete oturum_.data();
    delete kamera_.data();
    delete alici_.data();
    // Otherwise the next session could show a frame of the previous one before its own first
    // arrives.
    sonKare_ = QVideoFrame();
}

void webcam::KamerayiBitir() {
    // Must come first: KareAl needs KameraAcik still set and the stored frame, which the teardown
    // clears.
    KareAl(); // the last frame stays the current picture
    KamerayiKapat();
    KameraDurumu(false);
}

void webcam::KareAl() {
    // No frame is valid until the camera delivers its first, so early ticks change nothing.
    if (!KameraAcik || !sonKare_.isValid()) return;
    const QImage r = Olustur(sonKare_.toImage());
    if (!r.isNull()) Goster(r); // a frame that cannot be read is skipped
}

// Saves the current picture whatever its source, the placeholder included.
void webcam::ResmiKaydet(const QString &yol) { SaveJPG(gecerli_, yol, 80); }

void webcam::SaveJPG(const QImage &pict, const QString &filename, int quality) {
    UyeResmi::JpegYaz(pict, filename, quality);
}
