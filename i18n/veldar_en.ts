<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>InputForm</name>
    <message>
        <source>Parameter Eksekusi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metode dan fungsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilih metode yang akan digunakan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagidua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regula Falsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifikasi Regula Falsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lelaran Langsung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton-Raphson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berurutan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fungsi : f(x) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilih fungsi yang akan diselesaikan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x[r+1] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilih prosedur Iterasi yang akan diselesaikan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kondisi berhenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batas Galat : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutlak E1=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.000001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatif E2=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumlah Lelaran : N = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tebakan Awal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a0 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b0 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x_1=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x0=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selang akar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilihan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Batal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Terus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f&apos;(x) =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turunan f(x), dihitung program; atau f&apos;(x) yang Anda ketik sendiri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ketik f&apos;(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ketik f&apos;(x) sendiri; program membandingkannya dengan turunan f(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kemiringan g(x) di x0: lelaran x = g(x) mendekati akar bila nilainya kurang dari 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionForm</name>
    <message>
        <source>Pilihan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualisasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titik tengah jendela :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format Angka :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumlah angka  = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angka desimal =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kecepatan :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waktu jeda relatif :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penelusuran Akar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selang :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Batal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selesai</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::GridView</name>
    <message>
        <source>Salin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salin Tabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan sebagai CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cetak...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan sebagai PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (pemisah koma, titik desimal) (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Indonesia (pemisah titik koma, koma desimal) (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan Tabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabel tidak dapat disimpan ke %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::Settings</name>
    <message>
        <source>Pengaturan di %1 tidak dapat dibaca; dipakai pengaturan awal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pengaturan di %1 rusak; dipakai pengaturan awal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pengaturan di %1 rusak; dipakai pengaturan awal (yang lama disimpan sebagai %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sebagian pengaturan di %1 tidak terbaca; dipakai nilai awalnya.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::SharedTexts</name>
    <message>
        <source>&amp;Tutup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peringatan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kesalahan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan Gambar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gambar PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gambar tidak dapat disimpan ke %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan Gambar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan Gambar 2×...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salin Gambar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cetak Tabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(x) = %1    g(x) = %2    Metode : %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f(x) = %1    Metode : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TAboutBox</name>
    <message>
        <source>Tentang Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualisasi Metode Numerik untuk Akar Persamaan f(x) = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program ajar VELDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versi %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TApreForm</name>
    <message>
        <source>File %1 bukan gambar yang dapat dibaca !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apresiasi KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me&amp;nerus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;nambung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jalur direktori %1 atau file %2 tidak ditemukan !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direktori atau file %1 tidak ditemukan !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> he&amp;ntikan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide berikutnya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide sebelumnya</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TChartForm</name>
    <message>
        <source>Kemangkusan antar Metode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram Galat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gmutlak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRelatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jenis Metode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besar Galat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:Bagidua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:RegulaFalsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:Regula Falsi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Termodifikasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:Lelaran Langsung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:Newton-Raphson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:Secant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TConvergenceForm</name>
    <message>
        <source>Untuk metode tertutup (Bagidua, Regula Falsi, Modifikasi Regula Falsi) GMutlak di tabel adalah lebar selang |a[r] - b[r]|, yang tidak digambar di sini: grafik ini menggambar perubahan titik |c[r] - c[r-1]|.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik Konvergensi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galat Mutlak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galat Relatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lelaran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titik f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orde p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lelaran r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berhenti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringkasan per metode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TGraphForm</name>
    <message>
        <source>Selang dipilih</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keadaan awal : x0 adalah tebakan awal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keadaan awal : x_1 dan x0 adalah tebakan awal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fungsi f(x) = ..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::THelpForm</name>
    <message>
        <source>Halaman %1 tidak ditemukan !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materi Ajar VELDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buku materi tidak ditemukan di folder %1 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daftar Isi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halaman daftar isi (Alt+Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halaman sebelumnya (Alt+Kiri)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maju</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halaman berikutnya (Alt+Kanan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cari di halaman ini (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perbesar huruf (Ctrl++)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perkecil huruf (Ctrl+-)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teks yang dicari</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cari:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sebelumnya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berikutnya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tautan ke luar buku tidak dibuka: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidak ditemukan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daftar halaman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perbesar huruf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perkecil huruf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutup pencarian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TInputForm</name>
    <message>
        <source>&amp;Hapus dari daftar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TMainForm</name>
    <message>
        <source>He&amp;ntikan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;njutkan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala jendela Visualisasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apresiasi </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Tutorial </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presentasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Daftar Acuan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Visualisasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ulai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satu Lan&amp;gkah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabel &amp;Lelaran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tutup Semua Jendela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampilan Pro&amp;yektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik &amp;Konvergensi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tentang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentasikan Materi ajar KUVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jalankan Visualisasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hentikan Visualisasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jalankan satu lelaran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Visualisasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamilkan/Sembunyikan Tabel Lelaran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proses lelaran dihentikan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tekan F3 untuk memilih metode dan fungsi,
lalu F9 untuk memulai visualisasi.
F1 membuka buku materi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bantuan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ilihan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kembalikan Pengaturan Awal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semua pengaturan kembali ke nilai awalnya.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentasi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mulai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hentikan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satu Langkah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabel Lelaran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skala y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sesuaikan Tampilan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mundur Satu Langkah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Latihan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cetak Lembar Kerja...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mundur Satu Langkah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kembali satu lelaran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jawaban: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belum tepat, coba lagi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petunjuk: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tulislah sebuah bilangan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setengah selang yang dipilih:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skor Latihan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nilai baru: %1 dari %2 benar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setengah selang: %1 dari %2 benar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lembar kerja tidak dibuat: run ini berhenti karena kesalahan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lembar kerja tidak dapat dibuat: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpan Lembar Kerja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lembar kerja tidak dapat disimpan ke %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TReferensi</name>
    <message>
        <source>1. Applied Numerical Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Applied Numerical Methods in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Dasar-dasar Analisis Numerik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Metode Numerik, Jilid 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Numerical Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daftar Buku Acuan Kuliah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtis F. Gerald dan Patrick O. Wheatley, edisi ke-5,
Addison-Wesley, Reading, Massachusetts, 1994</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoichiro Nakamura, edisi pertama,
Prentice Hall, Englewood Cliffs, New Jersey, 1993</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S. D. Conte dan Carl de Boor, terjemahan dari Elementary Numerical Analysis:
An Algorithmic Approach, edisi ke-3 (McGraw-Hill, New York, 1980)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steven C. Chapra dan Raymond P. Canale, terjemahan dari
Numerical Methods for Engineers (McGraw-Hill, New York)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germund Dahlquist dan Åke Björck, terjemahan Ned Anderson,
Prentice-Hall, Englewood Cliffs, New Jersey, 1974</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TSamplingForm</name>
    <message>
        <source>Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daftar tanda f(x)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TTable6Form</name>
    <message>
        <source>Tabel Perbandingan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veldar::TTableForm</name>
    <message>
        <source>Tabel Lelaran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format Angka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimasi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
