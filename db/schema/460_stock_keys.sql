-- Foreign keys between weighings, stock units, quarters and returns, so
-- that a routine deleting a row another one still names is stopped by the
-- database, and the indexes those keys need. Re-runnable.
--
-- Each key is added NOT VALID (rows written from then on are checked) and
-- then validated; where older rows of a plant break a key, the key stays
-- unvalidated with a warning, and the conservation audit
-- (quelt.auditoria_estoque) lists those rows. The ledger movements and the
-- automatic outputs of a weighing get no key: the ERP writes and deletes
-- those tables itself; the audit checks them instead.
DO $$
DECLARE
    k record;
BEGIN
    FOR k IN
        SELECT * FROM (VALUES
            ('quelt_pec.pesagem_desossa', 'fk_pesagem_desossa_lote_entrada', 'id_lote_entrada', 'quelt_pcp.lote_entrada'),
            ('quelt_pec.pesagem_desossa', 'fk_pesagem_desossa_quarteio', 'id_quarteio', 'quelt_pcp.quarteio'),
            ('quelt_pcp.quarteio', 'fk_quarteio_lote_entrada', 'id_lote_entrada', 'quelt_pcp.lote_entrada'),
            ('quelt_pec.entrada_desossa_retorno', 'fk_retorno_lote_lido', 'id_lote_entrada_lido', 'quelt_pcp.lote_entrada'),
            ('quelt_pec.entrada_desossa_retorno', 'fk_retorno_lote_retorno', 'id_lote_entrada_retorno',
             'quelt_pcp.lote_entrada')) AS t(filha, nome, coluna, mae)
    LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = k.nome AND conrelid = k.filha::regclass) THEN
            EXECUTE format('ALTER TABLE %s ADD CONSTRAINT %I FOREIGN KEY (%I) REFERENCES %s NOT VALID',
                           k.filha, k.nome, k.coluna, k.mae);
        END IF;
        IF EXISTS (SELECT 1 FROM pg_constraint
                    WHERE conname = k.nome AND conrelid = k.filha::regclass AND NOT convalidated) THEN
            BEGIN
                EXECUTE format('ALTER TABLE %s VALIDATE CONSTRAINT %I', k.filha, k.nome);
            EXCEPTION WHEN foreign_key_violation THEN
                RAISE WARNING 'chave % não validada: linhas antigas de % nomeiam linhas que não existem (veja quelt.auditoria_estoque)',
                    k.nome, k.filha;
            END;
        END IF;
    END LOOP;
END
$$;

CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_quarteio ON quelt_pec.pesagem_desossa (id_quarteio);
CREATE INDEX IF NOT EXISTS ix_retorno_lote_retorno ON quelt_pec.entrada_desossa_retorno (id_lote_entrada_retorno);
