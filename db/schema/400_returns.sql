-- Returns of raw material at the deboning entry. Re-runnable.

-- The weight already returned from a box is summed over its returns at
-- every confirmation, with the box locked: the sum must not scan the table.
CREATE INDEX IF NOT EXISTS ix_retorno_lote_lido ON quelt_pec.entrada_desossa_retorno (id_lote_entrada_lido);
-- A return is found from the stock unit it created (the box read again,
-- the reversal).
CREATE INDEX IF NOT EXISTS ix_retorno_lote_retorno ON quelt_pec.entrada_desossa_retorno (id_lote_entrada_retorno);
