-- tanimlar.db: the salon's definition lists and the appointment status names.

-- Treatment catalogue with one price per treatment.
CREATE TABLE UYGULAMALAR (
    otokod           INTEGER PRIMARY KEY AUTOINCREMENT,
    uygulama_adi     TEXT,
    uygulama_fiyati  TEXT
);

-- Body regions.
CREATE TABLE BOLGELER (
    otokod     INTEGER PRIMARY KEY AUTOINCREMENT,
    bolge_adi  TEXT
);

-- Aestheticians.
CREATE TABLE ESTETISYENLER (
    otokod          INTEGER PRIMARY KEY AUTOINCREMENT,
    estetisyen_adi  TEXT
);

-- Performers; no window edits this list.
CREATE TABLE ISLEMI_YAPANLAR (
    otokod          INTEGER PRIMARY KEY AUTOINCREMENT,
    islemyapan_adi  TEXT
);

-- Sessions.
CREATE TABLE SEANSLAR (
    otokod     INTEGER PRIMARY KEY AUTOINCREMENT,
    seans_adi  TEXT
);

-- Member groups.
CREATE TABLE GRUPLAR (
    otokod    INTEGER PRIMARY KEY AUTOINCREMENT,
    grup_adi  TEXT
);

-- Professions.
CREATE TABLE MESLEKLER (
    otokod      INTEGER PRIMARY KEY AUTOINCREMENT,
    meslek_adi  TEXT
);

-- Appointment status names the salon keeps itself.
CREATE TABLE RANDEVULAR (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    randevu_adi  TEXT
);
