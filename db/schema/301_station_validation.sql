-- What the station's label and carcass checks read: the slaughter record's
-- columns they need and the destinations of an order. Re-runnable.

-- The slaughter sequence printed on labels (with the mask '0000'), the day
-- number or, without one, the ear tag, and the Chile classification of
-- each side.
ALTER TABLE quelt_pec.registro_abate ADD COLUMN IF NOT EXISTS sequencia_abate numeric;
ALTER TABLE quelt_pec.registro_abate ADD COLUMN IF NOT EXISTS numero_dia numeric;
ALTER TABLE quelt_pec.registro_abate ADD COLUMN IF NOT EXISTS brinco varchar(100);
ALTER TABLE quelt_pec.registro_abate ADD COLUMN IF NOT EXISTS classificacao_chile_a varchar(100);
ALTER TABLE quelt_pec.registro_abate ADD COLUMN IF NOT EXISTS classificacao_chile_b varchar(100);
CREATE INDEX IF NOT EXISTS ix_registro_abate_carcaca ON quelt_pec.registro_abate (id_carcaca_pesagem);

-- An anomaly is recorded for a side letter ("A", "B") or for both ("AB").
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = 'quelt_pec' AND table_name = 'historico_anomalia' AND column_name = 'banda') = 'integer' THEN
        ALTER TABLE quelt_pec.historico_anomalia ALTER COLUMN banda TYPE varchar(2)
            USING CASE banda WHEN 1 THEN 'A' WHEN 2 THEN 'B' ELSE banda::text END;
    END IF;
END
$$;

-- The destination markets an order's production goes to: the destination
-- of each sales order of its plan's items (ordem_exportacao 1), and every
-- domestic-market destination (mercado_interno = 1, tipo_destino 'D') when
-- some item has no sales order (ordem_exportacao 0).
CREATE OR REPLACE FUNCTION quelt_pec.destinos_ordem_producao(p_id_ordem_producao numeric)
RETURNS TABLE (id_destino_abate numeric, ordem_exportacao integer)
LANGUAGE sql STABLE AS $$
    SELECT DISTINCT ov.id_destino_abate, 1
      FROM quelt_pcp.ordem_producao op
      JOIN quelt_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp AND it.id_ordem_venda IS NOT NULL
      JOIN quelt_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda
     WHERE op.id_ordem_producao = p_id_ordem_producao
       AND ov.id_destino_abate IS NOT NULL
    UNION
    SELECT da.id_destino_abate, 0
      FROM quelt_pec.destino_abate da
     WHERE da.mercado_interno = 1 AND da.tipo_destino = 'D'
       AND EXISTS (SELECT 1 FROM quelt_pcp.ordem_producao op
                     JOIN quelt_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp
                    WHERE op.id_ordem_producao = p_id_ordem_producao AND it.id_ordem_venda IS NULL)
$$;

-- The destinations of the order for which the slaughter lot is
-- disqualified: the lot's own destination is one of them and lists a
-- disqualifying reason (quelt_pec.destino_abate_motivo, desclassifica = 1).
-- Their siglas joined by ", "; null when the lot may go everywhere the
-- order goes. Earlier versions answered 0/1, hence the drop: the type of
-- the result changed.
DROP FUNCTION IF EXISTS quelt_pec.desclassifica_destino_abate(numeric, numeric);
CREATE FUNCTION quelt_pec.desclassifica_destino_abate(p_id_lote_abate numeric, p_id_ordem_producao numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(DISTINCT trim(d.sigla), ', ')
      FROM quelt_pec.destinos_ordem_producao(p_id_ordem_producao) x
      JOIN quelt_pec.destino_abate d ON d.id_destino_abate = x.id_destino_abate
      JOIN quelt_pec.lote_abate la ON la.id_destino_abate = x.id_destino_abate
     WHERE la.id_lote_abate = p_id_lote_abate
       AND EXISTS (SELECT 1 FROM quelt_pec.destino_abate_motivo m
                    WHERE m.id_destino_abate = la.id_destino_abate AND m.desclassifica = 1)
$$;

-- A destination's DATA_ABATE is a switch: 1 = the raw material must come
-- from the order's slaughter date. Earlier scripts made it a date.
DO $$
BEGIN
    IF (SELECT data_type FROM information_schema.columns
         WHERE table_schema = 'quelt_pec' AND table_name = 'destino_abate' AND column_name = 'data_abate') LIKE 'timestamp%' THEN
        ALTER TABLE quelt_pec.destino_abate ALTER COLUMN data_abate TYPE smallint
            USING CASE WHEN data_abate IS NULL THEN NULL ELSE 1 END;
    END IF;
END
$$;
