#pragma once
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QWidget>

class QCamera;
class QLabel;
class QMediaCaptureSession;
class QPushButton;
class QVideoSink;

// The member's photo: shows one current picture, takes it live from a camera,
// loads it from a file or resets it to the placeholder, prints the watermark
// on it and saves it as a JPEG. Every composed picture is 157 x 174 pixels.
class webcam : public QWidget {
    Q_OBJECT
public:
    explicit webcam(QWidget *ebeveyn = nullptr);
    ~webcam() override;

    static constexpr int Genislik = 157;
    static constexpr int Yukseklik = 174;

    // The member photo file of a member code (UyeResmi::Yol): myPic/Pic<code>.jpg
    // in the program folder, found whatever the case of its letters. Empty when
    // the code is not 1 to 15 digits.
    static QString UyeResimYolu(const QString &uyeKodu);
    // The folder the photo files live in; created when missing.
    static bool ResimKlasoruHazirla();

    // The watermark printed on every composed picture (a setting).
    static QString FiligranYazisi();

    void RESIM_YUKLE(const QImage &REsim);
    void KameradanAl();
    void KamerayiBitir();
    // Throws VeriHatasi (number 5) when the file cannot be written; the file
    // is replaced only by a whole new one (UyeResmi::JpegYaz).
    void ResmiKaydet(const QString &yol);
    static void SaveJPG(const QImage &pict, const QString &filename, int quality);

    // Resets the current picture to the placeholder (also "Resmi Sil").
    void ResmiSil();
    QImage GecerliResim() const { return gecerli_; }

    bool KameraAcik = false;

    QLabel *webcam_;   // the visible photo area, named "webcam"
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QTimer Timer1;

private:
    static QImage Yer_Tutucu();
    // Draws the picture stretched over the surface with the watermark; a null
    // image for a picture that cannot be composed.
    static QImage Olustur(const QImage &resim);
    void Goster(const QImage &resim);
    void DosyadanYukle();
    void KareAl();
    void KameraDurumu(bool acik);
    void KameraBaglantisiKoptu();
    void KamerayiKapat();

    QImage gecerli_;
    QPointer<QCamera> kamera_;
    QPointer<QMediaCaptureSession> oturum_;
    QPointer<QVideoSink> alici_;
    QVideoFrame sonKare_;
};
