-- Scan-to-verify: each box label the station prints is read back from the
-- bench, so a label stuck on the wrong box is found at the station.
--
-- The terminal's setting (quelt_pcp.parametro_balanca.verifica_etiqueta):
-- 0 or null off, 1 warn (a swapped label is refused loudly, the next box
-- may still be weighed), 2 require (the next box waits until the label of
-- the last one was read back or a supervisor released it).
ALTER TABLE quelt_pcp.parametro_balanca ADD COLUMN IF NOT EXISTS verifica_etiqueta smallint;

-- With the weighing: the code its printed label carries (codigo_etiqueta),
-- where the label stands (situacao_etiqueta: 'P' printed, waiting to be read
-- back; 'V' verified; 'T' swapped, read on another box or another box's
-- read for it; 'L' released by a supervisor without being read), and when
-- it was read back, found swapped or released (data_verificacao_etiqueta).
ALTER TABLE quelt_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS codigo_etiqueta varchar(200);
ALTER TABLE quelt_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS situacao_etiqueta varchar(1);
ALTER TABLE quelt_pec.pesagem_desossa ADD COLUMN IF NOT EXISTS data_verificacao_etiqueta timestamp(0);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'pesagem_desossa_situacao_etiqueta_ck') THEN
        ALTER TABLE quelt_pec.pesagem_desossa ADD CONSTRAINT pesagem_desossa_situacao_etiqueta_ck
            CHECK (situacao_etiqueta IN ('P', 'V', 'T', 'L'));
    END IF;
END
$$;

-- A code read at a terminal is looked up among the labels it printed.
CREATE INDEX IF NOT EXISTS pesagem_desossa_codigo_etiqueta_ix
    ON quelt_pec.pesagem_desossa (nome_terminal, codigo_etiqueta)
    WHERE codigo_etiqueta IS NOT NULL;
