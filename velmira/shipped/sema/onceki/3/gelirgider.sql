-- gelirgider.db: the salon's expenses and the expense types.

-- Expenses: type name, positive amount, description and date-time.
CREATE TABLE DATA (
    otokod        INTEGER PRIMARY KEY AUTOINCREMENT,
    islemi_yapan  TEXT,
    tutar         TEXT,
    aciklama      TEXT,
    tarih         TEXT,
    islem_id      TEXT
);

-- Expense types the salon keeps itself.
CREATE TABLE GID_KAT (
    gider_id    INTEGER PRIMARY KEY AUTOINCREMENT,
    gider_turu  TEXT
);

-- The expense list comes in date order: the index spares it the sorting (the
-- moment as in data.db's indexes).
CREATE INDEX DATA_an ON DATA (CASE WHEN tarih GLOB '[0-3][0-9].[01][0-9].[0-9][0-9][0-9][0-9]*' THEN substr(tarih,7,4)||substr(tarih,4,2)||substr(tarih,1,2)||substr(tarih||' 00:00:00',12,8) END);
