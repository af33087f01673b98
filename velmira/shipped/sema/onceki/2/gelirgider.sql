-- gelirgider.db: the salon's expenses and the expense types.

-- Expenses: type name, positive amount, description and date-time.
CREATE TABLE DATA (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    islemi_yapan  TEXT COLLATE TR,
    tutar         TEXT,
    aciklama      TEXT COLLATE TR,
    tarih         TEXT,
    islem_id      TEXT
);

-- Expense types the salon keeps itself.
CREATE TABLE GID_KAT (
    gider_id    INTEGER PRIMARY KEY AUTOINCREMENT,
    gider_turu  TEXT COLLATE TR
);

-- The expense list comes in date order: the index spares it the sorting
-- (CDATE is the data layer's, registered on every connection).
CREATE INDEX DATA_an ON DATA (CDATE(tarih));
