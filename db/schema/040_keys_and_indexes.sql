-- Foreign keys between parents and their detail rows, and the indexes of
-- the lookups the module makes. Written to run again without error.

CREATE OR REPLACE FUNCTION pg_temp.add_foreign_key(child regclass, name text, columns text, parent text)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = name AND conrelid = child) THEN
        EXECUTE format('ALTER TABLE %s ADD CONSTRAINT %I FOREIGN KEY (%s) REFERENCES %s',
                       child, name, columns, parent);
    END IF;
END
$$;

SELECT pg_temp.add_foreign_key('quelt_pcp.tabela_pcp', 'fk_tabela_pcp_linha', 'id_linha_producao', 'quelt_pcp.linha_producao');
SELECT pg_temp.add_foreign_key('quelt_pcp.ordem_producao', 'fk_ordem_producao_tabela', 'id_tabela_pcp', 'quelt_pcp.tabela_pcp');
SELECT pg_temp.add_foreign_key('quelt_pcp.item_tabela_pcp', 'fk_item_tabela_pcp_tabela', 'id_tabela_pcp', 'quelt_pcp.tabela_pcp');
SELECT pg_temp.add_foreign_key('quelt_pcp.linha_producao_processo', 'fk_linha_processo_linha', 'id_linha_producao', 'quelt_pcp.linha_producao');
SELECT pg_temp.add_foreign_key('quelt_pcp.parametro_balanca_item', 'fk_balanca_item_terminal', 'id_parametro_balanca', 'quelt_pcp.parametro_balanca');
SELECT pg_temp.add_foreign_key('quelt_pcp.categoria_parada_motivo', 'fk_motivo_categoria', 'id_categoria_parada', 'quelt_pcp.categoria_parada');
SELECT pg_temp.add_foreign_key('quelt_pcp.arquivos_grf', 'fk_arquivos_grf_pacote', 'id_pacote_grf', 'quelt_pcp.pacote_grf');
SELECT pg_temp.add_foreign_key('quelt_pcp.item_parametro_codigo_barras', 'fk_item_codigo_barras', 'id_parametro_codigo_barras', 'quelt_pcp.parametro_codigo_barras');
SELECT pg_temp.add_foreign_key('quelt_pcp.ordem_producao_terminal', 'fk_op_terminal_ordem', 'id_ordem_producao', 'quelt_pcp.ordem_producao');
SELECT pg_temp.add_foreign_key('quelt_pcp.ordem_producao_terminal', 'fk_op_terminal_terminal', 'id_parametro_balanca', 'quelt_pcp.parametro_balanca');
SELECT pg_temp.add_foreign_key('quelt_pcp.segunda_via', 'fk_segunda_via_motivo', 'id_motivo_segunda_via', 'quelt_pcp.motivo_segunda_via');
SELECT pg_temp.add_foreign_key('quelt_ven.layout_exp_registro', 'fk_layout_registro_layout', 'id_layout_exp', 'quelt_ven.layout_exp');
SELECT pg_temp.add_foreign_key('quelt_ven.layout_exp_campo', 'fk_layout_campo_registro', 'id_layout_exp_registro', 'quelt_ven.layout_exp_registro');
SELECT pg_temp.add_foreign_key('quelt_pec.pesagem_desossa', 'fk_pesagem_desossa_ordem', 'id_ordem_producao', 'quelt_pcp.ordem_producao');
SELECT pg_temp.add_foreign_key('quelt_pec.entrada_desossa_retorno', 'fk_retorno_ordem', 'id_ordem_producao', 'quelt_pcp.ordem_producao');

CREATE INDEX IF NOT EXISTS ix_quelt_session_name ON quelt.quelt_session (name);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_ordem_numero ON quelt_pec.pesagem_desossa (id_ordem_producao, numero);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_lote_entrada ON quelt_pec.pesagem_desossa (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_pesagem_desossa_log_ordem ON quelt_pec.pesagem_desossa_log (id_ordem_producao);
CREATE INDEX IF NOT EXISTS ix_saida_auto_pesagem ON quelt_pec.pesagem_desossa_saida_auto (id_pesagem_desossa);
CREATE INDEX IF NOT EXISTS ix_retorno_ordem ON quelt_pec.entrada_desossa_retorno (id_ordem_producao);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_numero_caixa ON quelt_pcp.lote_entrada (numero_caixa);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_pallet ON quelt_pcp.lote_entrada (id_pallet);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_gancheira ON quelt_pcp.lote_entrada (id_gancheira);
CREATE INDEX IF NOT EXISTS ix_lote_entrada_recepcao ON quelt_pcp.lote_entrada (id_item_recepcao_produto);
CREATE INDEX IF NOT EXISTS ix_item_recepcao_numero_caixa ON quelt_ven.item_recepcao_produto (numero_caixa);
CREATE INDEX IF NOT EXISTS ix_parametro_balanca_estacao ON quelt_pcp.parametro_balanca (estacao, codigo_empresa);
CREATE INDEX IF NOT EXISTS ix_balanca_item_terminal ON quelt_pcp.parametro_balanca_item (id_parametro_balanca);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_tabela ON quelt_pcp.ordem_producao (id_tabela_pcp);
CREATE INDEX IF NOT EXISTS ix_ordem_producao_terminal ON quelt_pcp.ordem_producao_terminal (id_ordem_producao);
CREATE INDEX IF NOT EXISTS ix_tabela_pcp_linha_data ON quelt_pcp.tabela_pcp (id_linha_producao, data_programacao);
CREATE INDEX IF NOT EXISTS ix_item_tabela_pcp_tabela ON quelt_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE INDEX IF NOT EXISTS ix_historico_horas_tabela ON quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp);
CREATE INDEX IF NOT EXISTS ix_usuario_linha ON quelt_pcp.usuario_linha_producao (usuario, id_linha_producao);
CREATE INDEX IF NOT EXISTS ix_conta_corrente_lote ON quelt_ven.conta_corrente_produto (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_quarteio_registro_banda ON quelt_pcp.quarteio (id_registro_abate, banda);
CREATE INDEX IF NOT EXISTS ix_quarteio_lote_entrada ON quelt_pcp.quarteio (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ix_parada_aberta_estacao ON quelt_pcp.controle_parada_producao (estacao_trabalho)
    WHERE data_hora_final IS NULL;
CREATE INDEX IF NOT EXISTS ix_layout_registro_layout ON quelt_ven.layout_exp_registro (id_layout_exp);
CREATE INDEX IF NOT EXISTS ix_layout_campo_registro ON quelt_ven.layout_exp_campo (id_layout_exp_registro);
CREATE INDEX IF NOT EXISTS ix_hist_bloqueio_lote ON quelt_pcp.hist_bloqueio_lote_entrada (id_lote_entrada);
