-- tanimlar.db: the salon's definition lists and the appointment status names.

-- Treatment catalogue with one price per treatment.
CREATE TABLE UYGULAMALAR (
    otokod           INTEGER PRIMARY KEY AUTOINCREMENT,
    uygulama_adi     TEXT COLLATE TR,
    uygulama_fiyati  TEXT
);

-- Body regions.
CREATE TABLE BOLGELER (
    otokod     INTEGER PRIMARY KEY AUTOINCREMENT,
    bolge_adi  TEXT COLLATE TR
);

-- Aestheticians.
CREATE TABLE ESTETISYENLER (
    otokod          INTEGER PRIMARY KEY AUTOINCREMENT,
    estetisyen_adi  TEXT COLLATE TR
);

-- Performers; no window edits this list.
CREATE TABLE ISLEMI_YAPANLAR (
    otokod          INTEGER PRIMARY KEY AUTOINCREMENT,
    islemyapan_adi  TEXT COLLATE TR
);

-- Sessions.
CREATE TABLE SEANSLAR (
    otokod     INTEGER PRIMARY KEY AUTOINCREMENT,
    seans_adi  TEXT COLLATE TR
);

-- Member groups.
CREATE TABLE GRUPLAR (
    otokod    INTEGER PRIMARY KEY AUTOINCREMENT,
    grup_adi  TEXT COLLATE TR
);

-- Professions.
CREATE TABLE MESLEKLER (
    otokod      INTEGER PRIMARY KEY AUTOINCREMENT,
    meslek_adi  TEXT COLLATE TR
);

-- Appointment status names the salon keeps itself.
CREATE TABLE RANDEVULAR (
    otokod       INTEGER PRIMARY KEY AUTOINCREMENT,
    randevu_adi  TEXT COLLATE TR
);
